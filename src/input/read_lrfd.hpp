#pragma once
namespace torvi {
// "LRFD LOADS" and "LRFD FACTORS AND CASES".
void Read_LRFD_Loads();
void Read_LRFD_Factors_And_Cases();
}  // namespace torvi
