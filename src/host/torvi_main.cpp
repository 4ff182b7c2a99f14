// torvi: runs the engine on one input data file.
//
//   torvi [--comma] [--out DIR] INPUT
//
// DIR (default: the input's folder) becomes the working folder: NAMES.DAT and
// M_vs_EI_report_names.txt are written there, then LGO runs and this program
// says where the report is and what the returned status means.
// Exit code: 0 for a status <= 0, 1 for an error status, 2 for a problem of
// this program itself (bad arguments, missing input, unwritable folder).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include "engine/lgo.hpp"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t Max_Name = 256;
constexpr int Num_MC_Names = 100;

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
            std::cout << "usage: torvi [--comma] [--out DIR] INPUT\n";
            return 0;
        } else if (!a.empty() && a[0] == '-') {
            return Host_Problem("unknown option " + a);
        } else if (input.empty()) {
            input = a;
        } else {
            return Host_Problem("only one input file can be given");
        }
    }
    if (input.empty()) return Host_Problem("usage: torvi [--comma] [--out DIR] INPUT");

    std::error_code ec;
    if (!fs::is_regular_file(input, ec)) return Host_Problem("input file not found: " + input);
    const fs::path input_path = fs::absolute(input, ec).lexically_normal();
    const fs::path dir = fs::absolute(out_dir.empty() ? input_path.parent_path() : fs::path(out_dir), ec).lexically_normal();
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir)) return Host_Problem("cannot make the output folder " + dir.string());

    const std::string stem = input_path.stem().string();
    const std::string report = stem + ".report.txt";
    const std::string plot = stem + ".plot.txt";
    const std::string messages = stem + ".messages.txt";
    // The input is named relative to the working folder when it lies in it.
    const std::string input_name =
        input_path.parent_path() == dir ? input_path.filename().string() : input_path.string();
    for (const std::string* n : {&input_name, &report})
        if (n->size() > Max_Name) return Host_Problem("file name longer than 256 characters: " + *n);

    {
        std::ofstream names(dir / "NAMES.DAT");
        names << input_name << "\n" << report << "\n" << plot << "\n" << messages << "\n";
        std::ofstream list(dir / "M_vs_EI_report_names.txt");
        for (int k = 1; k <= Num_MC_Names; ++k) {
            char buf[16];
            std::snprintf(buf, sizeof buf, ".mc%03d.txt", k);
            list << stem << buf << "\n";
        }
        if (!names || !list) return Host_Problem("cannot write in the output folder " + dir.string());
    }

    fs::current_path(dir, ec);
    if (ec) return Host_Problem("cannot work in the output folder " + dir.string());
    const int32_t status = LGO(torvi::Interface_Number, comma ? 2 : 1);

    std::cout << "Report: " << (dir / report).string() << "\n";
    std::cout << "Status " << status << ": " << Status_Words(status) << "\n";
    return status <= 0 ? 0 : 1;
}
