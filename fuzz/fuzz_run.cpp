// libFuzzer entry: one whole analysis run on the given bytes as the input
// data file, in a scratch folder of its own, as the host would run it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/lgo.hpp"

namespace fs = std::filesystem;

namespace {

const char* const Input_Name = "in.txt";
const char* const Output_Names[] = {"out.report.txt", "out.plot.txt", "out.messages.txt"};
constexpr int Num_MC_Names = 3;

fs::path& Scratch() {
    static fs::path dir;
    return dir;
}

// The fuzzer's own folder, where it reads the corpus and writes its findings.
fs::path& Home() {
    static fs::path dir;
    return dir;
}

void Remove_Scratch() {
    std::error_code ec;
    fs::remove_all(Scratch(), ec);
}

void Write(const char* name, const char* data, std::size_t size) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string tmpl = (fs::temp_directory_path() / "torvi_fuzz_XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) std::abort();
    Scratch() = tmpl;
    Home() = fs::current_path();
    std::atexit(Remove_Scratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fs::current_path(Scratch());
    Write(Input_Name, reinterpret_cast<const char*>(data), size);
    std::string names = std::string(Input_Name) + "\n";
    for (const char* n : Output_Names) names += std::string(n) + "\n";
    Write(torvi::Control_File_Name, names.data(), names.size());
    std::string list;
    for (int k = 1; k <= Num_MC_Names; ++k) list += "out.mc" + std::to_string(k) + ".txt\n";
    Write(torvi::MC_List_File_Name, list.data(), list.size());

    // Decimal point or comma by the input's length: both writers see every kind of input.
    LGO(torvi::Interface_Number, size % 2 == 0 ? 1 : 2);

    // Only what this run made, so the next run starts from the same empty folder.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Scratch(), ec)) fs::remove_all(entry.path(), ec);
    fs::current_path(Home());
    return 0;
}
