#ifndef RORIRUVERU_UTILITIES_IDD_IDDOBJECT_HPP
#define RORIRUVERU_UTILITIES_IDD_IDDOBJECT_HPP

// The runtime view of the schema: IddObject describes one object type, IddField
// one of its fields and IddKey one allowed choice. All three are cheap values
// that share the read-only definition; the dictionary that made them keeps it
// alive for as long as any of them exists.

#include <roriruveru/model/idd/IddEnums.hpp>
#include <roriruveru/model/idd/IddFieldType.hpp>
#include <roriruveru/model/idd/IddParser.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/core/units/Unit.hpp>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vantora {

namespace detail {

  // One object type as the runtime uses it: the parsed definition plus the
  // look-ups the object store needs on every field write.
  struct IddObject_Impl
  {
    IddObject_Impl(IddObjectData objectData, IddObjectType objectType, IddFileType objectFileType);

    IddObjectData data;
    IddObjectType type;
    IddFileType fileType;
    std::optional<unsigned> nameFieldIndex;
    // By field name, ignoring case: asked with the caller's text as it is.
    std::unordered_map<std::string, unsigned, CaseBlindHash, CaseBlindEqual> fieldIndexByName;
    // By definition index: whether the field points at other objects.
    std::vector<char> isPointerDefinition;
    // By definition index: whether the field is an HVAC port.
    std::vector<char> isPortDefinition;
    bool hasPorts = false;

    // Definition index of an object's field index; -1 past the last field.
    int definitionIndex(unsigned index) const {
      if (data.maxFields && index >= *data.maxFields) {
        return -1;
      }
      if (index < data.numNonextensibleFields) {
        return static_cast<int>(index);
      }
      if (data.extensibleGroupSize == 0) {
        return -1;
      }
      return static_cast<int>(data.numNonextensibleFields
                              + (index - data.numNonextensibleFields) % data.extensibleGroupSize);
    }
    bool isPointerField(unsigned index) const {
      const int definition = definitionIndex(index);
      return definition >= 0 && isPointerDefinition[static_cast<unsigned>(definition)] != 0;
    }
    bool isPortField(unsigned index) const {
      const int definition = hasPorts ? definitionIndex(index) : -1;
      return definition >= 0 && isPortDefinition[static_cast<unsigned>(definition)] != 0;
    }
  };

}  // namespace detail

class IddKey
{
 public:
  explicit IddKey(std::string name) : m_name(std::move(name)) {}
  const std::string& name() const { return m_name; }

 private:
  std::string m_name;
};

class IddField
{
 public:
  IddField(std::shared_ptr<const detail::IddObject_Impl> object, unsigned definitionIndex);

  const std::string& name() const;
  const std::string& fieldId() const;
  IddFieldType type() const;

  // Every property as written in the schema.
  const detail::IddFieldData& properties() const;

  std::vector<IddKey> keys() const;
  // The key that equals `text` ignoring case.
  std::optional<IddKey> getKey(const std::string& text) const;

  bool isHandleField() const;
  bool isNameField() const;
  bool isObjectListField() const;
  bool isRequired() const;
  bool isRetainCase() const;
  bool isAutosizable() const;
  bool isAutocalculatable() const;
  bool isExtensible() const;
  // An HVAC port: written by the topology calls only.
  bool isPort() const;

  // Units in the SI or the IP system, as text ("m^3/s"); empty when the field
  // has none. The IP text falls back to the SI one.
  std::optional<std::string> unitsText(bool returnIP = false) const;
  // The units as a Unit; empty when the field has none or they do not parse.
  std::optional<Unit> getUnits(bool returnIP = false) const;
  bool unitsBasedOnOtherField() const;

  std::optional<std::string> defaultValue() const;
  std::optional<double> defaultDoubleValue() const;
  std::optional<double> minBoundValue() const;
  bool isMinBoundExclusive() const;
  std::optional<double> maxBoundValue() const;
  bool isMaxBoundExclusive() const;

  const std::vector<std::string>& objectLists() const;
  const std::vector<std::string>& references() const;
  const std::string& note() const;

  friend bool operator==(const IddField& a, const IddField& b) {
    return a.m_object == b.m_object && a.m_index == b.m_index;
  }

 private:
  std::shared_ptr<const detail::IddObject_Impl> m_object;
  unsigned m_index;  // into the definition's field list
};

class IddObject
{
 public:
  // The Catchall object: no fields, accepts nothing.
  IddObject();
  explicit IddObject(std::shared_ptr<const detail::IddObject_Impl> impl);

  const std::string& name() const;
  // The type as a modeller reads it: "VT:ThermalZone" gives "Thermal Zone",
  // "VT:Coil:Heating:Water" "Coil Heating Water".
  std::string displayName() const;
  IddObjectType type() const;
  IddFileType fileType() const;
  const std::string& group() const;
  const std::string& memo() const;
  // The model's abstract classes the schema puts the type in ("HVACComponent").
  const std::vector<std::string>& modelClasses() const;

  // Count of non-extensible fields.
  unsigned numFields() const;
  unsigned minFields() const;
  // Empty for an extensible object without a limit.
  std::optional<unsigned> maxFields() const;

  bool isUnique() const;
  bool isRequired() const;
  bool isExtensible() const;
  std::vector<IddField> nonextensibleFields() const;
  // The fields of one extensible group; empty when not extensible.
  std::vector<IddField> extensibleGroup() const;
  // Their count, 0 when not extensible, without building the fields.
  unsigned extensibleGroupSize() const;

  // Field at an object's field index; indices past the non-extensible fields
  // map into the extensible group. Empty past maxFields.
  std::optional<IddField> getField(unsigned index) const;
  // By field name, ignoring case; extensible fields answer with their index in
  // the first group.
  std::optional<IddField> getField(const std::string& fieldName) const;
  std::optional<unsigned> getFieldIndex(const std::string& fieldName) const;
  bool isNonextensibleField(unsigned index) const;
  bool isExtensibleField(unsigned index) const;

  bool hasHandleField() const;
  bool hasNameField() const;
  std::optional<unsigned> nameFieldIndex() const;
  // Reference classes of the name field: object-list fields naming one of
  // these may point at objects of this type.
  const std::vector<std::string>& references() const;
  std::vector<std::string> objectLists(unsigned index) const;

  const detail::IddObject_Impl& impl() const { return *m_impl; }

  friend bool operator==(const IddObject& a, const IddObject& b) { return a.m_impl == b.m_impl; }

 private:
  const detail::IddFieldData* fieldData(unsigned index) const;
  std::shared_ptr<const detail::IddObject_Impl> m_impl;
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_IDD_IDDOBJECT_HPP
