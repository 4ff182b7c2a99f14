#include "report/results/series_stop.hpp"

#include "engine/output/report_primitives.hpp"

namespace torvi {

void Write_Series_Stop_Note(const std::string& stopped, const std::string& rest, const std::string& reason) {
    Write_Blank_Line();
    Write_Text_Line(stopped);
    Write_Text_Line(rest);
    Write_Text_Line("Reason: " + reason + ".");
    Write_Blank_Line();
}

}  // namespace torvi
