// Stands in for the chapter "Pile Structural Properties and Geometry" until
// that chapter is built; its own definition takes the place of this one.
namespace torvi {

[[gnu::weak]] void Write_Pile_Properties_Echo() {}

}  // namespace torvi
