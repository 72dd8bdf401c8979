#pragma once

#include <memory>

#include "engine/base/geometry.h"

namespace qm {

class Actor;

// The centre of the view, in world points. It trails an actor, within bounds, and can shake.
class Camera {
 public:
  void set_min_max_xy(double min_x, double min_y, double max_x, double max_y);

  Vec2 get_position() const { return m_position; }
  void set_position(Vec2 position) { m_position = position; }
  Vec2 get_offset() const { return m_offset; }
  void set_offset(Vec2 offset) { m_offset = offset; }
  Vec2 get_view_position() const { return m_position + m_offset; }
  double get_scale() const { return m_scale; }

  const std::shared_ptr<Actor>& get_target() const { return m_target; }
  // A new target ends any travel.
  void set_target(std::shared_ptr<Actor> target);
  void stop_move();

  // Every `frequency` frames the offset swings over and loses that share. It keeps its last value.
  void shake(Vec2 offset, int frequency, double attenuation, int duration);
  void update();

  Vec2 m_target_offset;  // only its y counts
  // Without a target it travels there, so many points a frame.
  Vec2 m_move_target;
  double m_move_speed = 0;

 private:
  static constexpr double m_scale = 1;

  void swing();
  void follow();
  void travel();
  Vec2 clamped(Vec2 point) const;

  double m_minx = 0;
  double m_miny = 0;
  double m_maxx = 0;
  double m_maxy = 0;
  Vec2 m_position;
  Vec2 m_offset;
  std::shared_ptr<Actor> m_target;
  int m_shake_frequency = 0;
  double m_shake_attenuation = 0;
  int m_shake_duration = 0;  // frames left
  int m_cur_frame = 0;       // frames shaken
};

class CameraManager {
 public:
  // It is not made current.
  static std::shared_ptr<Camera> create_camera() { return std::make_shared<Camera>(); }
  void set_current_camera(std::shared_ptr<Camera> camera) { cur_camera = std::move(camera); }
  const std::shared_ptr<Camera>& get_current_camera() const { return cur_camera; }

 private:
  std::shared_ptr<Camera> cur_camera;
};

}  // namespace qm
