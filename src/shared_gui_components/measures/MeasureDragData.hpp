#ifndef SHARED_GUI_COMPONENTS_MEASURES_MEASUREDRAGDATA_HPP
#define SHARED_GUI_COMPONENTS_MEASURES_MEASUREDRAGDATA_HPP

// The payload of a measure dragged from the library: its UUID in a small XML
// document, under a MIME format that names the measure's type, so that a drop
// target taking one measure type tests the format alone.

#include "LibrarySource.hpp"

#include <roriruveru/workflow/measure/MeasureEnums.hpp>
#include <roriruveru/core/UUID.hpp>

#include <QByteArray>
#include <QObject>
#include <QString>

namespace vantora {

class MeasureDragData : public QObject
{
  Q_OBJECT

 public:
  // The payload of the measure `id`, from the user's folder.
  explicit MeasureDragData(const UUID& id);
  // Reads a payload; bytes that are no payload give the UUID of an empty text.
  explicit MeasureDragData(const QByteArray& data);
  ~MeasureDragData() override = default;

  UUID id() const { return m_id; }
  int source() const { return m_source; }

  // The UUID only: the source is not written.
  QByteArray data() const;

  // "MeasureDragData:" and the type's value name. Throws std::runtime_error
  // for a value outside the enumeration.
  static QString mimeType(const MeasureType& type);

 private:
  UUID m_id;
  // A payload read without a known source reads as the user's.
  int m_source = static_cast<int>(LibrarySource::User);
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MEASURES_MEASUREDRAGDATA_HPP
