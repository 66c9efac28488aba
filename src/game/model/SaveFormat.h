#pragma once
/// The stored form of the saves: the root as one AMF3 value of typed records ("saveData", "SaveGameData",
/// "gameStats"), and the JSON form of the cloud copy. Reading is forgiving member by member: a missing or null
/// member, or one of the wrong type, takes its default, so damage to one value costs only that value. Data that
/// does not hold a root at all is an error.

#include <cstdint>
#include <memory>
#include <span>

#include <nlohmann/json.hpp>

#include "engine/io/AmfClasses.h"
#include "engine/io/Files.h"
#include "game/model/SaveData.h"

namespace game {

class SaveFormat {
public:
    /// The five class aliases of the saves.
    static const engine::AmfClasses& classes();

    static engine::Bytes encode(const SaveData& root);
    /// Throws engine::Error when the bytes are not AMF3 or do not hold a root.
    static std::shared_ptr<SaveData> decode(std::span<const std::uint8_t> bytes);

    static engine::AmfValue toAmf(const SaveData& root);
    static std::shared_ptr<SaveData> fromAmf(const engine::AmfValue& value);

    /// The cloud copy: members by name, slots and statistics as nested objects; NaN as null.
    static nlohmann::json toJson(const SaveData& root);
    /// The JSON members of one record, converted for the binder: the record's class alias on the object.
    static engine::AmfValue jsonToAmf(const nlohmann::json& value, const std::string& alias);
    static const std::vector<std::string>& memberNames(const std::string& alias);
};

}  // namespace game

namespace engine {

/// A member that may be absent: anything missing, null or of another type reads as none, so the member keeps its
/// default; none is written as null.
template <class T>
struct AmfCodec<std::optional<T>> {
    static AmfValue write(const std::optional<T>& value, AmfBinder& binder) {
        return value ? AmfCodec<T>::write(*value, binder) : AmfValue(nullptr);
    }
    static void read(const AmfValue& value, std::optional<T>& to, AmfBinder& binder) {
        to.reset();
        if (!fits(value)) {
            return;
        }
        try {
            T read{};
            AmfCodec<T>::read(value, read, binder);
            to = std::move(read);
        } catch (const AmfError&) {
            // A record of another class: the member keeps its default.
        }
    }

private:
    static bool fits(const AmfValue& value) {
        using Type = AmfValue::Type;
        const Type type = value.type();
        if constexpr (std::is_same_v<T, bool>) {
            return type == Type::Boolean;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return type == Type::Integer || type == Type::Double;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return type == Type::String;
        } else if constexpr (requires { typename T::mapped_type; }) {
            return type == Type::Object;
        } else if constexpr (requires { typename T::element_type; }) {
            return type == Type::Object;
        } else {
            return type == Type::Array;
        }
    }
};

}  // namespace engine
