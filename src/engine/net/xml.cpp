#include "engine/net/xml.h"

#include <pugixml.hpp>

namespace qm::xml {
namespace {

std::vector<Entry> entries_of(pugi::xml_node parent) {
  std::vector<Entry> entries;
  for (const auto element : parent.children("entry")) {
    Entry& entry = entries.emplace_back();
    entry.name = element.attribute("name").value();
    for (const auto type : element.children("type")) entry.types.emplace_back(type.child_value());
  }
  return entries;
}

}  // namespace

std::optional<std::vector<std::string>> read_names(std::string_view text) {
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size())) return std::nullopt;
  std::vector<std::string> names{document.document_element().name()};
  for (const Entry& entry : entries_of(document.document_element())) names.push_back(entry.name);
  return names;
}

std::optional<Sections> read_sections(std::string_view text) {
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size())) return std::nullopt;
  Sections sections;
  for (const auto section : document.document_element()) {
    sections.emplace(section.name(), entries_of(section));
  }
  return sections;
}

}  // namespace qm::xml
