#include "section/section_analysis.hpp"

namespace torvi {
// Stand-in until the section analysis exists.
void Analyze_Pile_Section() {}
}  // namespace torvi
