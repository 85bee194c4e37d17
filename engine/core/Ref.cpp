/*
 * Gives each tracked object a generation counter that its handles compare with the number they
 * remembered. Destruction raises the counter and puts it up for reuse, so old handles read as
 * empty even when a new object takes it over.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {
/// Counters never move and are never freed, so a handle can check its own even after the run that made it.
struct Generations {
    // A deque keeps its elements in place when it grows at the end, which the pointers in `unused`
    // and in handles rely on.
    std::deque<uint32_t> counters;
    std::vector<uint32_t*> unused;
};

Generations& AllGenerations() {
    static auto* generations = new Generations;
    return *generations;
}
} // namespace

Tracked::Tracked() {
    auto& [counters, unused] = AllGenerations();
    if (unused.empty()) unused.push_back(&counters.emplace_back());
    generation_ = unused.back();
    unused.pop_back();
}

Tracked::~Tracked() {
    ++*generation_;
    AllGenerations().unused.push_back(generation_);
}

std::string Tracked::DebugName() const { return TypeName(typeid(*this)); }

std::string TypeName(const std::type_info& type, bool qualified) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching back from the first '<' ignores scopes inside template arguments: "A::List<B::C>"
    // becomes "List<B::C>".
    const size_t scope = name.rfind("::", name.find('<'));
    return qualified || scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowEmptyRef() { throw std::logic_error("followed a handle that is empty or whose target is gone"); }
