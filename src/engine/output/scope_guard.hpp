#pragma once
// A guard that marks, while it lives, that the code below it runs inside a
// scope of its kind (Tag): an output routine asks Active() to change what it
// does there. Guards of one kind nest; none is left over when they end.

namespace torvi {

template <class Tag>
class Scope_Guard {
public:
    Scope_Guard() { ++open_; }
    ~Scope_Guard() { --open_; }
    Scope_Guard(const Scope_Guard&) = delete;
    Scope_Guard& operator=(const Scope_Guard&) = delete;
    static bool Active() { return open_ > 0; }

private:
    static inline int open_ = 0;
};

}  // namespace torvi
