#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/DecodeError.h"
#include "platform/serialization/DecodeLimits.h"
#include "platform/serialization/Graph.h"

namespace nrbf {

// The state of reading a decoded graph into typed records: which records have been read (typed
// records form a tree, so a record reached twice, or a cycle, is refused), how each class in the
// stream binds to the members a type expects, and how much text has been copied out.
class GraphReader {
public:
    // A member a typed record expects: its name, the declared types that can hold it, and a
    // description of it for messages.
    struct ExpectedMember {
        std::string_view name;
        bool (*accepts)(const Graph::DeclaredType& declared);
        std::string (*describe)();
    };

    explicit GraphReader(const Graph& graph);

    const Graph& graph() const { return graph_; }

    // The slot of each expected member within the class record, in the order expected. Refuses a
    // class that lacks one of them, has others, or declares one with a type that cannot hold it.
    std::span<const std::uint32_t> Bind(std::uint32_t record, const void* type, std::string_view typeName,
                                        std::span<const ExpectedMember> expected) {
        for (const Binding* binding = bindings_[graph_.record(record).layout]; binding; binding = binding->next)
            if (binding->type == type) return binding->slots;
        return BindAnew(record, type, typeName, expected);
    }

    // Brackets the reading of a class or array record.
    void Enter(std::uint32_t record) {
        if (states_[record] != kUnread) RefuseRevisit(record);
        if (++depth_ > DecodeLimits::kMaxDepth) RefuseDepth(record);
        states_[record] = kReading;
    }
    void Leave(std::uint32_t record) {
        states_[record] = kRead;
        --depth_;
    }

    void ChargeText(std::size_t bytes, std::uint32_t record) {
        if (bytes > textLeft_) RefuseText(record);
        textLeft_ -= bytes;
    }

    // A refusal on its way out: each level it passes through adds the member or item it was
    // reading, and Decode turns it into a DecodeError with the whole path.
    struct Failure {
        struct Step {
            std::string_view member;  // empty for an array item
            std::size_t index;
        };
        std::size_t offset;
        std::string reason;
        std::vector<Step> steps;  // innermost first
    };

    // Refuses at the record's offset.
    [[noreturn]] void Fail(std::uint32_t record, const std::string& reason) const;

    static void AddMember(Failure& failure, std::string_view member) { failure.steps.push_back({member, 0}); }
    static void AddItem(Failure& failure, std::size_t index) { failure.steps.push_back({{}, index}); }
    // "offset 412: Progress.Scenes[3].CollectedStars: reason"
    static DecodeError ToDecodeError(const Failure& failure, std::string_view rootName);

    // A declared type for messages: "Primitive Int32", "Class 'SceneProgress[]'".
    std::string Describe(const Graph::DeclaredType& type) const;

private:
    static constexpr std::uint8_t kUnread = 0, kReading = 1, kRead = 2;

    struct Binding {
        const void* type;
        std::vector<std::uint32_t> slots;
        Binding* next;
    };

    std::span<const std::uint32_t> BindAnew(std::uint32_t record, const void* type, std::string_view typeName,
                                            std::span<const ExpectedMember> expected);
    [[noreturn]] void RefuseRevisit(std::uint32_t record) const;
    [[noreturn]] void RefuseText(std::uint32_t record) const;
    [[noreturn]] void RefuseDepth(std::uint32_t record) const;

    const Graph& graph_;
    std::vector<std::uint8_t> states_;
    std::vector<Binding*> bindings_;  // by class layout; a list for the types it was read as
    std::deque<Binding> bindingStore_;
    std::size_t textLeft_;
    std::size_t depth_ = 0;
};

}  // namespace nrbf
