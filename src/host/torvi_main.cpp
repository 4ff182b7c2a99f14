// torvi: runs the engine on one input data file.
//
//   torvi [--comma] [--out DIR] INPUT
//   torvi --help | --version
//
// DIR (default: the input's folder) receives the outputs. NAMES.DAT and
// M_vs_EI_report_names.txt go into a fresh working folder of this program's
// own, naming the input and outputs by absolute path, so no file of the user's
// is ever overwritten by them; LGO runs there, the folder is removed, and this
// program says where the report is and what the returned status means.
// Exit code: 0 for a status <= 0, 1 for an error status, 2 for a problem of
// this program itself (bad arguments, missing input, unwritable folder).
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>

#include "engine/lgo.hpp"
#include "engine/output/run_units.hpp"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t Max_Name = 256;
constexpr int Num_MC_Names = 100;

constexpr const char* Usage = "usage: torvi [--comma] [--out DIR] INPUT\n       torvi --help | --version\n";

void Print_Help() {
    std::cout << Usage
              << "\n"
                 "Analyses the laterally loaded pile of the input data file INPUT and writes\n"
                 "the report and the other output files.\n"
                 "\n"
                 "Options:\n"
                 "  --out DIR   write the output files into DIR (made when missing);\n"
                 "              default: the folder of INPUT\n"
                 "  --comma     write the report and the message file with a decimal comma\n"
                 "  --help      print this text and exit\n"
                 "  --version   print the engine's version and exit\n"
                 "\n"
                 "Files written, NAME being INPUT's name without its extension:\n"
                 "  NAME.report.txt     the output report\n"
                 "  NAME.plot.txt       the plot output file\n"
                 "  NAME.messages.txt   the runtime message file\n"
                 "  NAME.mc001.txt ...  the moment-curvature files of the section analysis\n"
                 "The engine's control files go to a temporary folder, removed after the run.\n"
                 "\n"
                 "Exit codes:\n"
                 "  0  the run ended normally or with warnings\n"
                 "  1  an input error or a runtime error ended the run (see the report)\n"
                 "  2  the run could not be started (arguments, input file, output folder)\n"
                 "\n"
                 "The input data file: docs/input-format.md in the Torvi sources";
#ifdef TORVI_INPUT_REFERENCE
    std::cout << ",\n  " << TORVI_INPUT_REFERENCE;
#endif
    std::cout << "\n";
}

int Host_Problem(const std::string& reason) {
    std::cerr << "torvi: " << reason << "\n";
    return 2;
}

std::string Status_Words(int32_t status) {
    if (status == 0) return "ended normally";
    if (status == torvi::Status_Several_Warnings) return "ended with several warnings (see the report's warning summary)";
    if (status < 0) return "ended with warning " + std::to_string(-status);
    if (status == torvi::Status_Wrong_Interface) return "refused: wrong interface number";
    if (status >= 100 && status <= 199) return "ended with input error " + std::to_string(status - 100);
    if (status >= 200 && status <= 299) return "ended with runtime error " + std::to_string(status - 200);
    return "ended with internal error " + std::to_string(status);
}

bool Has_Control_Character(const std::string& name) {
    for (char c : name)
        if (static_cast<unsigned char>(c) < 32) return true;
    return false;
}

// A fresh folder for the control file and the list file, removed with this object.
class Working_Folder {
public:
    Working_Folder() {
        std::error_code ec;
        const fs::path tmp = fs::temp_directory_path(ec);
        if (ec) return;
        std::string tmpl = (tmp / "torvi_XXXXXX").string();
        if (mkdtemp(tmpl.data()) != nullptr) path_ = fs::absolute(tmpl, ec);
    }
    ~Working_Folder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    Working_Folder(const Working_Folder&) = delete;
    Working_Folder& operator=(const Working_Folder&) = delete;
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

int main(int argc, char** argv) {
    bool comma = false;
    std::string out_dir, input;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--comma") {
            comma = true;
        } else if (a == "--out") {
            if (++i >= argc) return Host_Problem("--out needs a folder");
            out_dir = argv[i];
        } else if (a == "-h" || a == "--help") {
            Print_Help();
            return 0;
        } else if (a == "--version") {
            std::cout << "torvi " << Torvi_Engine_Version() << "\n";
            return 0;
        } else if (!a.empty() && a[0] == '-') {
            return Host_Problem("unknown option " + a);
        } else if (input.empty()) {
            input = a;
        } else {
            return Host_Problem("only one input file can be given");
        }
    }
    if (input.empty()) return Host_Problem("no input file; torvi --help says more");

    std::error_code ec;
    if (!fs::is_regular_file(input, ec)) return Host_Problem("input file not found: " + input);
    const fs::path input_path = fs::absolute(input, ec).lexically_normal();
    const fs::path dir = fs::absolute(out_dir.empty() ? input_path.parent_path() : fs::path(out_dir), ec).lexically_normal();
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir)) return Host_Problem("cannot make the output folder " + dir.string());
    if (access(dir.c_str(), W_OK | X_OK) != 0) return Host_Problem("cannot write in the output folder " + dir.string());

    const std::string stem = input_path.stem().string();
    const fs::path report = dir / (stem + ".report.txt");
    const std::string names_text[4] = {input_path.string(), report.string(), (dir / (stem + ".plot.txt")).string(),
                                       (dir / (stem + ".messages.txt")).string()};
    // The engine keeps 256 characters of a name, and reads one name a line.
    for (const std::string& n : names_text) {
        if (n.size() > Max_Name) return Host_Problem("file name longer than 256 characters: " + n);
        if (Has_Control_Character(n)) return Host_Problem("file name with a control character: " + n);
    }

    const Working_Folder work;
    if (work.Path().empty()) return Host_Problem("cannot make a working folder in the temporary folder");
    {
        std::ofstream names(work.Path() / torvi::Control_File_Name);
        for (const std::string& n : names_text) names << n << "\n";
        std::ofstream list(work.Path() / torvi::MC_List_File_Name);
        for (int k = 1; k <= Num_MC_Names; ++k) {
            std::string number = std::to_string(k);
            number.insert(0, 3 - std::min<std::size_t>(3, number.size()), '0');
            list << (dir / (stem + ".mc" + number + ".txt")).string() << "\n";
        }
        names.close();
        list.close();
        if (!names || !list) return Host_Problem("cannot write in the working folder " + work.Path().string());
    }

    const fs::path old_dir = fs::current_path(ec);
    fs::current_path(work.Path(), ec);
    if (ec) return Host_Problem("cannot work in the working folder " + work.Path().string());
    const int32_t status = LGO(torvi::Interface_Number, comma ? 2 : 1);
    // Messages written before the message file was open land in the working
    // folder, which is about to go: pass them on.
    {
        std::ifstream early(work.Path() / torvi::Default_Message_File, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(early)), std::istreambuf_iterator<char>());
        std::cerr << text;
    }
    fs::current_path(old_dir, ec);

    std::cout << "Report: " << report.string() << "\n";
    std::cout << "Status " << status << ": " << Status_Words(status) << "\n";
    return status <= 0 ? 0 : 1;
}
