#include "section/elastic_sections.hpp"

namespace torvi {

void Compute_Elastic_Section_Curves(int32_t) {}

void Compute_Elastic_Plastic_Section(int32_t) {}

}  // namespace torvi
