#pragma once
namespace torvi {
// "FOUNDATION STIFFNESS": control data of the pile-head stiffness analysis,
// read whatever the options say.
void Read_Foundation_Stiffness();
// "PILE PUSHOVER ANALYSIS DATA": read only under "ComputePushover YES".
void Read_Pushover_Data();
// "PILE BUCKLING ANALYSIS DATA": read only under "ComputePileBuckling YES".
void Read_Buckling_Data();
}  // namespace torvi
