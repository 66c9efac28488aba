#pragma once
/// The clip cache's stored form: animation sets as AMF3 values, each record a typed object under its own class
/// name with its fields as sealed members, and every record that the model shares (a piece shown by many keys,
/// an animation listed and named, the references of a loop's closing key) written once and shared again when
/// read. The cache file is one zlib stream holding one value with the sets of both definitions, which share no
/// record.

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/io/AmfValue.h"
#include "spriter/AnimationSet.h"

namespace spriter {

using SetsByName = std::map<std::string, std::shared_ptr<AnimationSet>>;

/// The sets of both definitions as one value: standard ("sd", scale 0.5) and high ("hd", scale 1).
engine::AmfValue cacheValue(const SetsByName& standard, const SetsByName& high);

/// The cache file's bytes.
std::vector<std::uint8_t> encodeCache(const SetsByName& standard, const SetsByName& high);
/// The sets of one definition, built record by record from the inflated bytes. Every damage (a key without a pose,
/// a pose without a piece, a record of the wrong class) ends in a FileError naming `fileName`.
SetsByName decodeCache(std::span<const std::uint8_t> bytes, bool highDefinition, const std::string& fileName);

}  // namespace spriter
