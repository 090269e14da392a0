#ifndef RORIRUVERU_BINDINGS_POINT3D_HPP
#define RORIRUVERU_BINDINGS_POINT3D_HPP

namespace vantora::bindings {

// A point and a direction in the building's coordinates, in metres, as
// scripts hold them; the surfaces' vertices are lists of points.
class Point3d
{
 public:
  Point3d(double x, double y, double z) : m_x(x), m_y(y), m_z(z) {}
  double x() const { return m_x; }
  double y() const { return m_y; }
  double z() const { return m_z; }

 private:
  double m_x;
  double m_y;
  double m_z;
};

class Vector3d
{
 public:
  Vector3d(double x, double y, double z) : m_x(x), m_y(y), m_z(z) {}
  double x() const { return m_x; }
  double y() const { return m_y; }
  double z() const { return m_z; }
  double length() const;

 private:
  double m_x;
  double m_y;
  double m_z;
};

}  // namespace vantora::bindings

#endif  // RORIRUVERU_BINDINGS_POINT3D_HPP
