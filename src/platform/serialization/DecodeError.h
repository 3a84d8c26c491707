#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace nrbf {

// Why a stream was refused and where: what() reads "offset 412: reason".
class DecodeError : public std::runtime_error {
public:
    DecodeError(std::size_t offset, const std::string& reason);

    std::size_t offset() const { return offset_; }
    const std::string& reason() const { return reason_; }

private:
    std::size_t offset_;
    std::string reason_;
};

namespace detail {
inline void AppendPart(std::string& out, std::string_view part) { out += part; }
inline void AppendPart(std::string& out, std::integral auto part) { out += std::to_string(part); }
}  // namespace detail

// Throws a DecodeError whose reason joins the parts (text and integers). Out of line and cold,
// so that the checks on the decoding path stay small.
template <class... Parts>
[[noreturn, gnu::cold, gnu::noinline]] void Refuse(std::size_t offset, const Parts&... parts) {
    std::string reason;
    (detail::AppendPart(reason, parts), ...);
    throw DecodeError(offset, reason);
}

}  // namespace nrbf
