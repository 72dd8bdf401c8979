/*
 * Builds entity definitions and numbers their types, properties and methods, so that a number in a
 * message leads to a name and its value types. `init` clears everything and runs `initXml`, which
 * numbers the types from a list and then takes each type's own file through `read`, `parse` and
 * `define`. `initAccount` gives `define` literal sections instead and clears nothing first.
 * Numbers follow the order of the entries, so reordering them changes what messages mean.
 */
#include "online/DefMgr.h"

#include "engine/base/log.h"
#include "engine/net/xml.h"

namespace qm {
namespace {

std::vector<std::string> without_spaces(std::vector<std::string> words) {
  for (auto& word : words) {
    // `std::isspace` is undefined for negative values, which a plain `char` can hold, hence the
    // unsigned parameter.
    std::erase_if(word, [](unsigned char letter) { return std::isspace(letter); });
  }
  return words;
}

void add_methods(const std::vector<xml::Entry>& entries, ByName<MethodDef>& group, IndexMap& map) {
  for (const auto& [name, types] : entries) {
    // `group` is sorted by name, so the order of the entries survives only in `map`. An entry with
    // an empty name still uses up a number.
    group[name] = {name, without_spaces(types)};
    map.addNewString(name);
  }
}

EntityDef define(const std::string& type, xml::Sections sections) {
  EntityDef def;
  def.name = type;
  for (const auto& [name, types] : sections["Properties"]) {
    // A property has one type, the first word given, or an empty one if there is none.
    def.properties[name] = {name, types.empty() ? "" : without_spaces(types).front()};
    def.propertiesMap.addNewString(name);
  }
  add_methods(sections["ClientMethods"], def.clientMethods, def.clientMethodsMap);
  add_methods(sections["BaseMethods"], def.baseMethods, def.baseMethodsMap);
  add_methods(sections["CellMethods"], def.cellMethods, def.cellMethodsMap);
  return def;
}

// What a reader makes of a file, or nothing at all.
template <typename T>
T parse(std::optional<T> (&reader)(std::string_view), const std::optional<std::string>& text,
        std::string_view file) {
  // A missing file counts as an empty `T`, not as a failure, so only text that the reader rejects
  // is logged as malformed.
  auto parsed = text ? reader(*text) : T{};
  if (!parsed) log_error("{}: malformed XML", file);
  return std::move(parsed).value_or(T{});
}

}  // namespace

void IndexMap::addNewString(const std::string& name) {
  int2str[nextId] = name;
  str2int[name] = nextId++;
}

void DefMgr::init() {
  typeStr2Int.clear();
  typeInt2Str.clear();
  entityDefs.clear();
  initXml();
}

void DefMgr::initXml() {
  cclog("DefMgr:initXml");
  const std::string list = "entities.xml";
  int id = 0;
  for (const auto& type : parse(xml::read_names, read(list), list)) {
    // "root" takes no number. A list of root, Account, Avatar gives Account 1 and Avatar 2,
    // whereas properties and methods count from 0.
    if (type != "root") mapStrInt(type, ++id);
  }
  for (const auto& [type, last_id] : typeStr2Int) {
    const std::string file = type + ".def";
    // A type whose file is missing still gets a definition, with no properties or methods.
    entityDefs[type] = define(type, parse(xml::read_sections, read(file), file));
  }
}

std::optional<std::string> DefMgr::read(const std::string& file) const {
  // The name comes from the list file, so one with a separator, which could lead out of the
  // folder, is refused.
  if (file.find_first_of("/\\") != file.npos) {
    log_error("{}: not a file of {}", file, entityDefsPath);
    return std::nullopt;
  }
  const auto path = files_.find(std::string(entityDefsPath) + file);
  if (!path) cclog("{}{}: no such file", entityDefsPath, file);
  return path ? read_file(*path) : std::nullopt;
}

void DefMgr::initAccount() {
  // Keeps a number that the server has a use for. No method can be called by an empty name.
  const xml::Entry reserved{};
  mapStrInt("Account", 1);
  // The reserved entries hold places: the client's has number 2 and the base's number 4, so
  // "game_star_req" is 5. Dropping one would shift those after it.
  entityDefs["Account"] =
      define("Account", {{"Properties",
                          {{"name", {"STRING"}},
                           {"create_time", {"UINT32"}},
                           {"nick_name", {"STRING"}},
                           {"total_credit", {"UINT32"}},
                           {"total_star", {"UINT32"}},
                           {"base_mbstr", {"STRING"}},
                           {"levels_star", {"VESK_TABLE"}}}},
                         {"ClientMethods",
                          {{"test_resp", {"UINT32", "STRING", "VESK_TABLE"}},
                           {"rank_resp", {"UINT8", "STRING", "UINT32", "UINT32"}},
                           reserved}},
                         {"BaseMethods",
                          {{"test", {"STRING", "UINT8"}},
                           {"rank_req", {"UINT8"}},
                           {"set_nick_name", {"STRING"}},
                           {"update_user_info", {"UINT8", "UINT32"}},
                           reserved,
                           {"game_star_req", {"UINT32", "UINT32"}},
                           {"game_credit_req", {"UINT32"}}}}});
}

void DefMgr::mapStrInt(const std::string& type, int id) {
  typeStr2Int[type] = id;
  typeInt2Str[id] = type;
}

// The pointer leads into `entityDefs`; adding types leaves it valid, but `init` does not.
const EntityDef* DefMgr::find(std::string_view type) const {
  const auto found = entityDefs.find(type);
  return found == entityDefs.end() ? nullptr : &found->second;
}

}  // namespace qm
