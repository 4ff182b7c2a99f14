#pragma once
// What a run may do at the names of its output files. A run writes each file
// under a name of its own beside the final one and puts it in place when the
// run has ended, so a run that is killed leaves no cut file under a final
// name. It replaces or removes only a file that it can tell an earlier run
// wrote: a regular file of the running user's, which the user may write, that
// has no other name and whose first line has a form the engine writes in
// that kind of file. Anything else at such a name (a link, a folder, a pipe,
// the input, a file of another kind or another user's) is never written
// through, replaced or removed.
//
// The host shares this code with the engine: both judge a name alike.
#include <sys/types.h>

#include <string>

namespace torvi {

enum class Output_Kind { Report, Plot, Messages, Curve };

// "output report file", "moment-curvature file"...
const char* Output_Kind_Words(Output_Kind kind);

// The name a file is written under until its run has ended.
std::string Staged_Name(const std::string& final_name);

// The file of the input data, as a name may turn out to be it under another
// name (a hard link); no file when dev and ino are 0.
struct File_Identity {
    dev_t dev = 0;
    ino_t ino = 0;
    bool Is(dev_t d, ino_t i) const { return (dev != 0 || ino != 0) && dev == d && ino == i; }
};
File_Identity Identity_Of(const std::string& path);

// Why nothing may be written at PATH, as words that follow "it is": "a
// symbolic link", "a folder", "a named pipe", "the input data file under
// another name"...; empty when PATH holds nothing or a regular file.
std::string Unwritable_Name(const std::string& path, const File_Identity& input);

// Why the regular file at PATH is no earlier output of KIND that a run may
// replace or remove, as words that follow "it is"; empty when it is one.
// Empty as well when PATH holds nothing.
std::string Not_An_Earlier_Output(const std::string& path, Output_Kind kind);

// Why what stands at PATH may not be replaced by a run's file of KIND: either
// of the two above; empty when nothing stands there or an earlier output.
std::string Not_Replaceable(const std::string& path, Output_Kind kind, const File_Identity& input);

// Why the file at a staged name is none that a run of KIND left there when
// it was stopped, as Not_An_Earlier_Output says it; such a file may also end
// before its first line does.
std::string Not_A_Left_Staged_File(const std::string& path, Output_Kind kind);

}  // namespace torvi
