#pragma once
namespace torvi {
void Compute_Pile_Head_Stiffness();
void Compute_Pushover();
void Compute_Pile_Buckling();
}  // namespace torvi
