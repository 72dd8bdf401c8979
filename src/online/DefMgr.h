#pragma once

#include <map>

#include "engine/base/Files.h"

namespace qm {

template <typename T>
using ByName = std::map<std::string, T, std::less<>>;

// Numbers names from 0, in both directions. A name added twice has two numbers, and leads to the
// later one.
struct IndexMap {
  void init() { *this = {}; }
  void addNewString(const std::string& name);
  bool hasInt(int index) const { return int2str.contains(index); }
  bool hasStr(std::string_view name) const { return str2int.contains(name); }

  int nextId = 0;
  std::map<int, std::string> int2str;
  ByName<int> str2int;
};

struct PropertyDef {
  std::string name;
  std::string type;
};

struct MethodDef {
  std::string name;
  std::vector<std::string> argsType;
};

// One type of entity. The server calls its client methods, the client calls its base methods, and
// its cell methods stay between the servers.
struct EntityDef {
  std::string name;
  ByName<PropertyDef> properties;
  ByName<MethodDef> clientMethods, baseMethods, cellMethods;
  IndexMap propertiesMap, clientMethodsMap, baseMethodsMap, cellMethodsMap;
};

// The entity definitions, which say what the numbers in the game server's messages stand for.
class DefMgr {
 public:
  explicit DefMgr(const Files& files) : files_(files) {}

  // Forgets everything and reads the files. The game ships none; they come with a server.
  void init();
  void initXml();
  // Defines "Account" as type 1, without files.
  void initAccount();

  bool hasStr(std::string_view type) const { return typeStr2Int.contains(type); }
  bool hasInt(int id) const { return typeInt2Str.contains(id); }
  void mapStrInt(const std::string& type, int id);
  const EntityDef* find(std::string_view type) const;

  ByName<int> typeStr2Int;
  std::map<int, std::string> typeInt2Str;
  ByName<EntityDef> entityDefs;

 private:
  static constexpr std::string_view entityDefsPath = "entity_defs/";

  std::optional<std::string> read(const std::string& file) const;

  const Files& files_;
};

}  // namespace qm
