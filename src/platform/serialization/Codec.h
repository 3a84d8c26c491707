#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/serialization/ClassCodec.h"
#include "platform/serialization/DecodeError.h"
#include "platform/serialization/GraphDecoder.h"
#include "platform/serialization/StreamingReader.h"

namespace nrbf {

// The stream of a graph rooted in `root`, byte for byte as the reference formatter writes it.
// Raises EncodeError for a value the format cannot carry.
template <SavedClass T>
std::vector<std::byte> Encode(const T& root) {
    return GraphWriter::WriteStream(&root, &ClassCodec<T>::WriteRecord);
}

// The typed record that a decoded graph's root holds; DecodeError if it does not hold one.
template <SavedClass T>
T Decode(const Graph& graph) {
    GraphReader reader(graph);
    T value;
    try {
        ClassCodec<T>::Read(reader, graph.root(), value);
    } catch (const GraphReader::Failure& failure) {
        throw GraphReader::ToDecodeError(failure, TypeIdentity<T>::name);
    }
    return value;
}

// The typed record of a stream laid out as the reference writer lays it out, read in one pass;
// nothing for a stream laid out otherwise, or faulty.
template <SavedClass T>
std::optional<T> DecodeInOnePass(std::span<const std::byte> stream) {
    try {
        StreamingReader reader(stream);
        T value;
        reader.Await(reader.ReadHeader(), &value, &ClassCodec<T>::StreamRecord, 1);
        reader.ReadRecords();
        return value;
    } catch (const StreamingReader::Unusual&) {
    } catch (const DecodeError&) {
    }
    return std::nullopt;
}

// In one pass where the stream allows, else through a Graph, which gives the same record or the
// reason there is none.
template <SavedClass T>
T Decode(std::span<const std::byte> stream) {
    if (std::optional<T> value = DecodeInOnePass<T>(stream)) return std::move(*value);
    return Decode<T>(GraphDecoder::Decode(stream));
}

// One of several root types, chosen by the member names of the root class, whatever the class
// and library are called: the type with the most names in common is read, the first on a tie.
template <SavedClass... Ts>
std::variant<Ts...> DecodeOneOf(const Graph& graph) {
    const Graph::Record& root = graph.record(graph.root());
    if (root.kind != Graph::RecordKind::Class)
        throw DecodeError(root.offset, "the root is " + DescribeRecord(graph, graph.root()) + ", not a class record");
    const std::array<std::size_t, sizeof...(Ts)> matching{ClassCodec<Ts>::MatchingMembers(graph, root)...};
    std::size_t best = 0;
    for (std::size_t i = 1; i < matching.size(); ++i)
        if (matching[i] > matching[best]) best = i;
    if (matching[best] == 0) {
        std::string names;
        ((names += (names.empty() ? "" : ", ") + std::string(TypeIdentity<Ts>::name)), ...);
        throw DecodeError(root.offset, "the root class '" + std::string(graph.View(graph.Layout(root).name)) + "' is none of " + names);
    }
    std::variant<Ts...> result;
    std::size_t index = 0;
    ((index++ == best ? void(result = Decode<Ts>(graph)) : void()), ...);
    return result;
}

namespace detail {
// Reads the root record into the alternative that DecodeOneOf(const Graph&) would choose.
template <SavedClass... Ts>
struct OnePassRoot {
    static void StreamRecord(StreamingReader& reader, std::uint8_t kind, std::int32_t id, void* target, std::uint32_t depth) {
        auto& root = *static_cast<std::variant<Ts...>*>(target);
        const std::uint32_t layout = reader.ReadClass(kind, id, false);
        const std::array<std::size_t, sizeof...(Ts)> matching{reader.MatchingMembers(layout, ClassCodec<Ts>::Expected())...};
        std::size_t best = 0;
        for (std::size_t i = 1; i < matching.size(); ++i)
            if (matching[i] > matching[best]) best = i;
        if (matching[best] == 0) StreamingReader::GiveUp();
        std::size_t index = 0;
        ((index++ == best ? void(ClassCodec<Ts>::StreamMembers(reader, layout, root.template emplace<Ts>(), depth)) : void()), ...);
    }
};
}  // namespace detail

template <SavedClass... Ts>
std::optional<std::variant<Ts...>> DecodeOneOfInOnePass(std::span<const std::byte> stream) {
    try {
        StreamingReader reader(stream);
        std::variant<Ts...> root;
        reader.Await(reader.ReadHeader(), &root, &detail::OnePassRoot<Ts...>::StreamRecord, 1);
        reader.ReadRecords();
        return root;
    } catch (const StreamingReader::Unusual&) {
    } catch (const DecodeError&) {
    }
    return std::nullopt;
}

template <SavedClass... Ts>
std::variant<Ts...> DecodeOneOf(std::span<const std::byte> stream) {
    if (auto root = DecodeOneOfInOnePass<Ts...>(stream)) return std::move(*root);
    return DecodeOneOf<Ts...>(GraphDecoder::Decode(stream));
}

}  // namespace nrbf
