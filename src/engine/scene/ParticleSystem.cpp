/*
 * Turns a particle plist into a recipe, and a recipe into one burst of particles. The constructor
 * draws each particle's birth, life, origin, velocity and size from the random source, then runs a
 * single tween that moves time_ from 0 to the last particle's end. draw() works from time_ and
 * those fixed values, so nothing builds up from step to step. The recipe is shared and read-only;
 * its frame needs a texture before the system is built, or no particles are made.
 */
#include "engine/scene/ParticleSystem.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/actions/actions.h"
#include "engine/base/parse.h"
#include "engine/gfx/Brush.h"

namespace qm {
namespace {

constexpr double kMostParticles = 10000;

// Pairs each key with the text of the element after it, whatever that element's type. A repeated
// key keeps its last value. Without a dict the map is empty, and parse() then refuses it for want
// of a texture.
std::map<std::string, std::string> read_dictionary(const std::string& plist) {
  pugi::xml_document document;
  if (const auto result = document.load_buffer(plist.data(), plist.size()); !result) {
    throw std::runtime_error(result.description());
  }
  std::map<std::string, std::string> values;
  for (const auto key : document.child("plist").child("dict").children("key")) {
    values[key.child_value()] = key.next_sibling().child_value();
  }
  return values;
}

}  // namespace

ParticleRecipe ParticleRecipe::parse(const std::string& plist) {
  auto values = read_dictionary(plist);
  // A missing key counts as 0, but one that is present must hold a finite number, so the range
  // check in count() never meets a NaN.
  const auto number = [&](const std::string& key) {
    const auto value = values.contains(key) ? parse_number<double>(values[key]) : 0;
    if (!value || !std::isfinite(*value)) throw std::runtime_error(key + " is not a number");
    return *value;
  };
  // A fraction of a particle, or a size that could not be drawn, is refused.
  const auto count = [&](const std::string& key) {
    const double value = number(key);
    if (value != std::trunc(value) || value < 0 || value > kMostParticles) {
      throw std::runtime_error(fmt::format("{} {} is not a whole number from 0 to {}", key,
                                           values[key], kMostParticles));
    }
    return static_cast<int>(value);
  };
  const auto size = [&](const std::string& key) {
    const double value = number(key);
    check_sides(key, values[key], {value});
    return value;
  };
  // "life" takes its mean from "life" and its variance from "lifeVariance".
  const auto spread = [&](const std::string& key) {
    return Spread{number(key), number(key + "Variance")};
  };
  const auto color = [&](const std::string& key) {
    return values.contains(key) ? Color::parse(values[key]) : kWhite;
  };
  if (!values.contains("texture")) throw std::runtime_error("it names no texture");
  return {.texture = values["texture"],
          .frame = {},
          .count = count("count"),
          .duration = number("duration"),
          .life = spread("life"),
          .angle = spread("angle"),
          .speed = spread("speed"),
          .x = spread("x"),
          .y = spread("y"),
          .start_size = {size("startSize"), size("startSizeVariance")},
          .gravity_y = number("gravityY"),
          .end_size = size("endSize"),
          .start_color = color("startColor"),
          .end_color = color("endColor")};
}

ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleRecipe> recipe, Random random)
    : recipe_(std::move(recipe)) {
  if (!recipe_ || !recipe_->frame.texture) return;
  // A mean of 2 with a variance of 0.5 gives values between 1.5 and 2.5.
  const auto draw_from = [&](ParticleRecipe::Spread spread) {
    return spread.mean + random.real(-spread.variance, spread.variance);
  };
  double end = 0;
  particles_.reserve(recipe_->count);
  for (int i = 0; i < recipe_->count; ++i) {
    const double angle = to_radians(draw_from(recipe_->angle));
    // Births are spread evenly and stop short of the duration: 4 particles over 2 seconds are born
    // at 0, 0.5, 1 and 1.5. The fields draw from the random source in the order written, so
    // reordering them changes which number each one gets.
    particles_.push_back({
        .birth = recipe_->duration * i / recipe_->count,
        .life = draw_from(recipe_->life),
        .origin = {draw_from(recipe_->x), draw_from(recipe_->y)},
        .velocity = Vec2{std::cos(angle), std::sin(angle)} * draw_from(recipe_->speed),
        .size = draw_from(recipe_->start_size),
    });
    end = std::max(end, particles_.back().birth + particles_.back().life);
  }
  run(tween(end, [this, end](Node&) { return [this, end](double t) { time_ = t * end; }; }));
}

void ParticleSystem::draw(const Brush& brush) const {
  for (const Particle& particle : particles_) {
    const double age = time_ - particle.birth;
    // The margin drops a particle whose age falls short of its life only by rounding, as can
    // happen when time_ stops at the end. It also skips a life of zero or less, which keeps the
    // division below from dividing by zero.
    if (age < 0 || age >= particle.life - 1e-9) continue;
    const double spent = age / particle.life;
    const double size = std::lerp(particle.size, recipe_->end_size, spent);
    // With a vertical speed of 100 and a gravity of -50, an age of 2 gives 200 - 100, so 100 above
    // the origin.
    const Vec2 centre =
        particle.origin + particle.velocity * age + Vec2{0, recipe_->gravity_y * age * age / 2};
    brush.draw(*recipe_->frame.texture, recipe_->frame.rect,
               {centre.x - size / 2, centre.y - size / 2, size, size},
               lerp(recipe_->start_color, recipe_->end_color, spent));
  }
}

}  // namespace qm
