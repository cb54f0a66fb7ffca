#pragma once
// Methods reachable by name, with at most one argument.
#include <functional>
#include <string>
#include <variant>

namespace engine {

// The argument of a message: none, bool, int, float or text.
using MessageArg = std::variant<std::monostate, bool, int, float, std::string>;

std::string DescribeArg(const MessageArg& arg);

// One exposed method of a component.
struct MessageHandler {
    std::string name;
    // Index of the parameter type in MessageArg (0 = takes none).
    int paramType = 0;
    std::function<void(const MessageArg&)> call;
};

template <class T> constexpr int MessageParamIndex() {
    if constexpr (std::is_same_v<T, bool>) return 1;
    else if constexpr (std::is_same_v<T, int>) return 2;
    else if constexpr (std::is_same_v<T, float>) return 3;
    else if constexpr (std::is_same_v<T, std::string>) return 4;
    else static_assert(sizeof(T) == 0, "a message takes none, bool, int, float or std::string");
}

}  // namespace engine
