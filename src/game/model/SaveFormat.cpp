/*
 * Maps stored names to the fields of the records in one table and uses it to convert the saves
 * between records, AMF bytes and JSON. Writing turns the root into an AMF value, then into bytes
 * or JSON. Reading goes back: bytes are decoded, while JSON is first shaped into the same kind of
 * AMF value, so both end in fromAmf and obey the same rules. The table is built on first use and
 * shared by the binders and the name checks of the JSON parsers.
 */
#include "game/model/SaveFormat.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/io/AmfReader.h"
#include "engine/io/AmfWriter.h"
#include "game/model/ShopItemData.h"

namespace game {

namespace {

const std::string ROOT_ALIAS = "saveData";
const std::string SLOT_ALIAS = "SaveGameData";
const std::string STATS_ALIAS = "gameStats";
const std::string UPGRADE_ALIAS = "shopUpgrade";
const std::string TEXT_ALIAS = "String";  // the element type of the party list

/// A member kept in a field of the record.
template <class R, class T>
void field(engine::AmfRecord<R>& record, std::string name, T R::*member) {
    // Going through std::optional lets AmfCodec check the stored type first: a muteMusic stored as
    // text reads as none instead of failing the record.
    record.template property<std::optional<T>>(
        std::move(name), [member](const R& from) { return std::optional<T>(from.*member); },
        [member](R& to, std::optional<T> value) {
            // None leaves what the constructor set, so a slot stored without playerGold keeps
            // GameModel::STARTING_GOLD.
            if (value) {
                to.*member = std::move(*value);
            }
        });
}

/// A member that may be null in the record too.
template <class R, class T>
void nullable(engine::AmfRecord<R>& record, std::string name, std::optional<T> R::*member) {
    // The field itself is the optional, so none is written as null. A stored null leaves the
    // default, which is none for the members registered this way.
    record.template property<std::optional<T>>(
        std::move(name), [member](const R& from) { return from.*member; },
        [member](R& to, std::optional<T> value) {
            if (value) {
                to.*member = std::move(value);
            }
        });
}

/// A member read and written through the record's accessor, so that the accessor's rules apply to stored values
/// whatever the order of the members.
template <class T, class R, class Get, class Set>
void accessor(engine::AmfRecord<R>& record, std::string name, Get get, Set set) {
    record.template property<std::optional<T>>(
        std::move(name), [get](const R& from) { return std::optional<T>(get(from)); },
        [set](R& to, std::optional<T> value) {
            if (value) {
                set(to, std::move(*value));
            }
        });
}

/// The slot's accessors are stored twice, under the backing field's name and the accessor's.
template <class T, class R, class Get, class Set>
void doubled(engine::AmfRecord<R>& record, const std::string& name, Get get, Set set) {
    // A save that has only one of the two names still fills the field, because the absent one
    // reads as none and set is not called for it.
    accessor<T>(record, "_" + name, get, set);
    accessor<T>(record, name, get, set);
}

// The names are the stored format: a renamed root member would lose its value from older files,
// and SaveData::parse would reject cloud copies that hold the old name. The field types matter as
// well, since they decide which stored types are accepted.
engine::AmfClasses makeClasses() {
    engine::AmfClasses classes;

    auto& stats = classes.add<GameStats>(STATS_ALIAS);
    doubled<int>(stats, "totalGold", std::mem_fn(&GameStats::totalGold), std::mem_fn(&GameStats::setTotalGold));
    doubled<int>(stats, "enemiesKilled", std::mem_fn(&GameStats::enemiesKilled),
                 std::mem_fn(&GameStats::setEnemiesKilled));
    field(stats, "gamesStarted", &GameStats::gamesStarted);
    field(stats, "timePlayed", &GameStats::timePlayed);
    field(stats, "gamesInSession", &GameStats::gamesInSession);

    using S = SaveGameData;
    auto& slot = classes.add<S>(SLOT_ALIAS);
    doubled<double>(slot, "survivalHiScore", std::mem_fn(&S::survivalHiScore), std::mem_fn(&S::setSurvivalHiScore));
    // The backing field holds whole metres and is stored as an integer; the accessor is a real.
    accessor<int>(slot, "_endlessHiScore", std::mem_fn(&S::endlessHiScore), std::mem_fn(&S::setEndlessHiScore));
    accessor<double>(
        slot, "endlessHiScore", [](const S& s) { return double(s.endlessHiScore()); },
        std::mem_fn(&S::setEndlessHiScore));
    doubled<double>(slot, "day2Score", std::mem_fn(&S::day2Score), std::mem_fn(&S::setDay2Score));
    doubled<double>(slot, "day2InsanceScore", std::mem_fn(&S::day2InsanceScore), std::mem_fn(&S::setDay2InsanceScore));
    field(slot, "unlockedUnits", &S::unlockedUnits);
    field(slot, "openedUnits", &S::openedUnits);
    doubled<std::map<std::string, int>>(
        slot, "purchasesByType", [](const S& s) { return s.purchasesByType(); }, std::mem_fn(&S::setPurchasesByType));
    // Stored as a vector typed String, which is why jsonToAmf builds an AmfVector for it and not a
    // plain array.
    slot.vector("lastLoadout", &S::lastLoadout, TEXT_ALIAS);
    field(slot, "levelProgress", &S::levelProgress);
    field(slot, "stats", &S::stats);
    field(slot, "playerGold", &S::playerGold);
    field(slot, "lastStartWave", &S::lastStartWave);
    field(slot, "deathWave", &S::deathWave);
    field(slot, "insaneMode", &S::insaneMode);
    accessor<bool>(slot, "goldenAxeUnlocked", std::mem_fn(&S::goldenAxeUnlocked),
                   std::mem_fn(&S::setGoldenAxeUnlocked));
    field(slot, "isEndGameDialogComplete", &S::isEndGameDialogComplete);
    field(slot, "isDay2AnimationComplete", &S::isDay2AnimationComplete);
    field(slot, "is4thSlotUnlocked", &S::is4thSlotUnlocked);
    field(slot, "tutorialCompleted", &S::tutorialCompleted);
    field(slot, "hasDefeatedOgre", &S::hasDefeatedOgre);
    field(slot, "hasTweetedForGold", &S::hasTweetedForGold);
    field(slot, "enableFixedJoystick", &S::enableFixedJoystick);

    using D = SaveData;
    auto& root = classes.add<D>(ROOT_ALIAS);
    field(root, "slot1", &D::slot1);
    field(root, "slot2", &D::slot2);
    field(root, "slot3", &D::slot3);
    field(root, "saveCount", &D::saveCount);
    field(root, "reviewPromptComplete", &D::reviewPromptComplete);
    field(root, "isInsaneUnlocked", &D::isInsaneUnlocked);
    nullable(root, "version", &D::version);
    // Each entry has to be an int member, since the braces need one common pair type; a member of
    // another type gets its own field call.
    for (auto [name, member] :
         {std::pair{"numStartsIntro", &D::numStartsIntro}, std::pair{"numStartsMorning", &D::numStartsMorning},
          std::pair{"numStartsNoon", &D::numStartsNoon}, std::pair{"numStartsEvening", &D::numStartsEvening},
          std::pair{"numStartsNight", &D::numStartsNight}, std::pair{"numStartsEndless", &D::numStartsEndless},
          std::pair{"numStartsSurvival", &D::numStartsSurvival}, std::pair{"numStartsDay2", &D::numStartsDay2},
          std::pair{"adsTriggered", &D::adsTriggered}, std::pair{"adsShown", &D::adsShown}}) {
        field(root, name, member);
    }
    field(root, "muteMusic", &D::muteMusic);
    field(root, "muteFx", &D::muteFx);
    field(root, "currentWindowSize", &D::currentWindowSize);
    field(root, "invertYAxis", &D::invertYAxis);
    nullable(root, "keyBindings", &D::keyBindings);
    nullable(root, "localeOverride", &D::localeOverride);

    auto& upgrade = classes.add<ShopItemData>(UPGRADE_ALIAS);
    field(upgrade, "type", &ShopItemData::type);
    field(upgrade, "currentLevel", &ShopItemData::currentLevel);
    field(upgrade, "cost", &ShopItemData::cost);
    field(upgrade, "numLevels", &ShopItemData::numLevels);
    field(upgrade, "lockLastLevel", &ShopItemData::lockLastLevel);
    field(upgrade, "followerType", &ShopItemData::followerType);
    return classes;
}

nlohmann::json amfToJson(const engine::AmfValue& value, int depth) {
    using Type = engine::AmfValue::Type;
    // Ends the recursion on deep data: levels 0 to MAX_DEPTH are converted, and anything deeper
    // becomes null.
    if (depth > engine::AmfReader::MAX_DEPTH) {
        return nullptr;
    }
    switch (value.type()) {
        case Type::Boolean:
            return value.boolean();
        case Type::Integer:
            return value.integer();
        case Type::Double: {
            // JSON has no NaN: an unset score is written as null.
            const double number = value.number();
            return std::isfinite(number) ? nlohmann::json(number) : nlohmann::json(nullptr);
        }
        case Type::String:
            return value.string();
        case Type::Object: {
            nlohmann::json object = nlohmann::json::object();
            auto held = value.object();
            // JSON has one set of members, so both lists are merged; on a shared key the dynamic
            // member, visited second, wins.
            for (const engine::AmfMembers* members : {&held->sealed, &held->dynamicMembers}) {
                for (const auto& [key, item] : *members) {
                    object[key] = amfToJson(item, depth + 1);
                }
            }
            return object;
        }
        case Type::Array: {
            nlohmann::json array = nlohmann::json::array();
            for (const engine::AmfValue& item : value.array()->dense) {
                array.push_back(amfToJson(item, depth + 1));
            }
            return array;
        }
        case Type::Vector: {
            nlohmann::json array = nlohmann::json::array();
            for (const engine::AmfValue& item : value.vector()->objects) {
                array.push_back(amfToJson(item, depth + 1));
            }
            return array;
        }
        default:
            return nullptr;
    }
}

/// The alias of a member's record, where the member holds one.
std::string childAlias(const std::string& alias, const std::string& key) {
    // The key alone is not enough: "stats" names a record only inside a slot. A new member that
    // holds a record needs a line here, or its JSON becomes an anonymous object without the alias.
    if (alias == ROOT_ALIAS && (key == "slot1" || key == "slot2" || key == "slot3")) {
        return SLOT_ALIAS;
    }
    if (alias == SLOT_ALIAS && key == "stats") {
        return STATS_ALIAS;
    }
    if (alias == SLOT_ALIAS && key == "lastLoadout") {
        return TEXT_ALIAS;
    }
    return {};
}

engine::AmfValue plainJsonToAmf(const nlohmann::json& value, int depth) {
    if (depth > engine::AmfReader::MAX_DEPTH) {
        return nullptr;
    }
    switch (value.type()) {
        case nlohmann::json::value_t::boolean:
            return value.get<bool>();
        case nlohmann::json::value_t::number_integer:
            return value.get<std::int64_t>();
        // The JSON parser gives non-negative integers this type, so a saveCount of 7 arrives as
        // 7.0, which numeric members accept just like an integer. Above 2 to the power of 53 a
        // double no longer holds each integer exactly.
        case nlohmann::json::value_t::number_unsigned:
            return static_cast<double>(value.get<std::uint64_t>());
        case nlohmann::json::value_t::number_float:
            return value.get<double>();
        case nlohmann::json::value_t::string:
            return value.get<std::string>();
        case nlohmann::json::value_t::array: {
            auto array = std::make_shared<engine::AmfArray>();
            for (const auto& item : value) {
                array->dense.push_back(plainJsonToAmf(item, depth + 1));
            }
            return array;
        }
        case nlohmann::json::value_t::object: {
            // Maps such as purchasesByType and keyBindings come this way; AmfCodec expects an
            // object for them.
            auto object = engine::AmfObject::anonymous();
            for (const auto& [key, item] : value.items()) {
                object->dynamicMembers.emplace_back(key, plainJsonToAmf(item, depth + 1));
            }
            return object;
        }
        default:
            return nullptr;
    }
}

}  // namespace

const engine::AmfClasses& SaveFormat::classes() {
    static const engine::AmfClasses CLASSES = makeClasses();
    return CLASSES;
}

// The copy is shallow: it points to the same slots as root, so they must not change until write
// returns.
engine::AmfValue SaveFormat::toAmf(const SaveData& root) {
    engine::AmfBinder binder(classes());
    // The binder keys records by address; the copy lives as long as the binder.
    return binder.write(std::make_shared<SaveData>(root));
}

engine::Bytes SaveFormat::encode(const SaveData& root) {
    return engine::AmfWriter::encode(toAmf(root));
}

std::shared_ptr<SaveData> SaveFormat::fromAmf(const engine::AmfValue& value) {
    auto object = value.object();
    // A value that is no object, or carries another alias, is rejected before the binder sees it.
    // File data and JSON both pass this check.
    if (!object || object->className != ROOT_ALIAS) {
        throw engine::Error("the data does not hold a save root");
    }
    engine::AmfBinder binder(classes());
    std::shared_ptr<SaveData> root = binder.read<SaveData>(value);
    // These repairs follow each read, from a file or from JSON. The list copies only the pointers,
    // so the changes reach the slots of root.
    for (const auto& slot : {root->slot1, root->slot2, root->slot3}) {
        if (slot) {
            // A party member whose type is no longer a known follower would otherwise stay in the
            // loadout.
            slot->dropUnknownParty();
            // Restores what the constructor sets up, a slot with a statistics record, for code
            // that dereferences stats.
            if (!slot->stats) {
                slot->stats = std::make_shared<GameStats>();
            }
        }
    }
    return root;
}

std::shared_ptr<SaveData> SaveFormat::decode(std::span<const std::uint8_t> bytes) {
    engine::AmfReader reader(bytes);
    engine::AmfValue value = reader.read();
    // Declared after value, so it is destroyed before value and only once the result has been
    // built.
    const engine::AmfReleaseAtExit releaseAfter(value);
    return fromAmf(value);
}

// Built from the AMF value, so the JSON has the same names as the file, doubled ones included,
// such as _totalGold next to totalGold.
nlohmann::json SaveFormat::toJson(const SaveData& root) {
    return amfToJson(toAmf(root), 0);
}

// The alias chooses the shape: a typed record or the party list. The method calls itself without a
// depth count because childAlias leads only from the root to a slot, and from there to the
// statistics or the list.
engine::AmfValue SaveFormat::jsonToAmf(const nlohmann::json& value, const std::string& alias) {
    if (alias == TEXT_ALIAS) {
        auto list = std::make_shared<engine::AmfVector>();
        list->typeName = TEXT_ALIAS;
        // Anything but an array gives an empty party.
        if (value.is_array()) {
            for (const auto& item : value) {
                list->objects.push_back(plainJsonToAmf(item, 1));
            }
        }
        return list;
    }
    // A slot1 of null comes this way: the null is passed on, reads as none, and the slot stays
    // empty.
    if (!value.is_object()) {
        return plainJsonToAmf(value, 0);
    }
    // The names are needed up front to create the members, and the second loop fills them by
    // position. Both loops walk the same unchanged object, so the orders agree: for muteFx true
    // and saveCount 7, sealed[0] gets true and sealed[1] gets 7.0.
    std::vector<std::string> names;
    for (const auto& [key, item] : value.items()) {
        names.push_back(key);
    }
    auto object = engine::AmfObject::typed(alias, names);
    std::size_t i = 0;
    for (const auto& [key, item] : value.items()) {
        std::string child = childAlias(alias, key);
        object->sealed[i++].second = child.empty() ? plainJsonToAmf(item, 1) : jsonToAmf(item, child);
    }
    return object;
}

// An unknown alias gives an empty list, against which each key would look foreign; the static
// keeps the returned reference valid.
const std::vector<std::string>& SaveFormat::memberNames(const std::string& alias) {
    static const std::vector<std::string> NONE;
    const engine::AmfRecordBase* record = classes().find(alias);
    return record ? record->names() : NONE;
}

}  // namespace game
