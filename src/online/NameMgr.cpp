/*
 * Makes a random name from a surname and a given name, drawn from lists that are read from files
 * on the first draw.
 */
#include "online/NameMgr.h"

#include "core/Utils.h"

namespace qm {
namespace {

// Never an empty list: a file that is missing gives one empty entry.
std::vector<std::string> read_list(const Files& files, std::string_view name) {
  std::string text = files.read(name).value_or("");
  // Line breaks vanish instead of parting names: "a,b\nc" gives "a" and "bc".
  std::erase(text, '\n');
  return Utils::Split(text, ",");
}

}  // namespace

void NameMgr::init_data() {
  // The surnames speak for all three lists, which are filled together.
  if (!FIRST_NAME.empty()) return;
  FIRST_NAME = read_list(engine_.files, "names/surnames.txt");
  SECOND_NAME_MALE = read_list(engine_.files, "names/male.txt");
  SECOND_NAME_FEMALE = read_list(engine_.files, "names/female.txt");
}

std::string NameMgr::create_name() {
  init_data();
  Random& random = engine_.random;
  const auto& given_names = random.between(1, 2) == 1 ? SECOND_NAME_MALE : SECOND_NAME_FEMALE;
  const std::string& surname = random.pick(FIRST_NAME);
  return surname + random.pick(given_names);
}

}  // namespace qm
