/*
 * Reads a font's description line by line into a table of glyph rectangles on one page, then
 * measures and places text from that table. width() and shape() walk a line in the same way and
 * both pass over a character without a glyph, so the measured width is where the pen ends. Only
 * width() logs the gap, so shaping the same line adds no second message.
 */
#include "engine/text/BitmapFont.h"

#include <sstream>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/parse.h"
#include "engine/text/utf8.h"

namespace qm {
namespace {

// One line of a description: a tag and its key=value pairs.
struct Record {
  // Quotes are dropped and each word is split at its first "=": lineHeight="32" is kept as
  // lineHeight and 32. A word without "=" is ignored.
  explicit Record(const std::string& line) {
    std::istringstream words(line);
    words >> tag;
    for (std::string word; words >> word;) {
      std::erase(word, '"');
      const auto equals = word.find('=');
      if (equals != word.npos) values[word.substr(0, equals)] = word.substr(equals + 1);
    }
  }

  double number(const std::string& key) {
    const auto value = parse_number<int>(values[key]);
    if (!value) throw std::runtime_error(fmt::format("a {} line has no {}", tag, key));
    return *value;
  }

  // Of a glyph on its page, or of a line: a negative or longer one could not be drawn.
  double length(const std::string& key) {
    const double value = number(key);
    check_sides(key, values[key], {value});
    return value;
  }

  std::string tag;
  std::map<std::string, std::string> values;
};

}  // namespace

BitmapFont::BitmapFont(std::string name, const std::string& description,
                       const PageLoader& load_page)
    : name_(std::move(name)) {
  std::istringstream lines(description);
  for (std::string line; std::getline(lines, line);) {
    Record record(line);
    if (record.tag == "common") line_height_ = record.length("lineHeight");
    if (record.tag == "page") page_ = load_page(record.values["file"]);
    if (record.tag != "char") continue;
    characters_[static_cast<int>(record.number("id"))] = {
        {record.length("x"), record.length("y"), record.length("width"), record.length("height")},
        {record.number("xoffset"), record.number("yoffset")},
        record.number("xadvance")};
  }
  // Tested after the last line, so the "common" and "page" lines may come in either order, before
  // or after the glyphs.
  if (line_height_ <= 0 || !page_) throw std::runtime_error("it has no line height or no page");
}

double BitmapFont::width(std::string_view line) const {
  double width = 0;
  for (const auto letter : characters(line)) {
    const auto found = characters_.find(code_point(letter));
    if (found != characters_.end()) {
      width += found->second.advance;
    } else {
      log_error("{}: no glyph for \"{}\"", name_, letter);
    }
  }
  return width;
}

std::vector<Glyph> BitmapFont::shape(std::string_view line, int) const {
  std::vector<Glyph> glyphs;
  double pen = 0;
  for (const auto letter : characters(line)) {
    const auto found = characters_.find(code_point(letter));
    if (found == characters_.end()) continue;
    const auto& [source, offset, advance] = found->second;
    const double bottom = line_height_ - offset.y - source.height;
    glyphs.push_back({{page_, source}, {pen + offset.x, bottom, source.width, source.height}});
    pen += advance;
  }
  return glyphs;
}

}  // namespace qm
