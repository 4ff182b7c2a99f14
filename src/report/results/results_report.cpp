#include "report/results/results_report.hpp"

namespace torvi {

// Stand-ins until these chapters exist.
void Write_LRFD_Performance() {}
void Write_LRFD_Critical_Cases() {}

}  // namespace torvi
