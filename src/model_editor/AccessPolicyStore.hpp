#ifndef MODEL_EDITOR_ACCESSPOLICYSTORE_HPP
#define MODEL_EDITOR_ACCESSPOLICYSTORE_HPP

// Which fields of each object type the generic inspector shows editable,
// read-only or not at all. One process-wide store, filled from the
// access-policy XML at start-up and emptied when the event loop ends; it owns
// its policies. GUI thread only: nothing here is guarded.

#include <roriruveru/model/idd/IddEnums.hpp>
#include <roriruveru/model/idd/IddFile.hpp>

#include <QByteArray>
#include <QString>
#include <QXmlStreamAttributes>

#include <map>
#include <memory>

namespace vantora::model {

class AccessPolicy
{
 public:
  enum ACCESS_LEVEL
  {
    FREE = 0,
    LOCKED = 1,
    HIDDEN = 2
  };

  // The level of the field at this IDD index; FREE where no rule says more.
  // Every extensible group shares the levels of the first one.
  ACCESS_LEVEL getAccess(unsigned int index) const;
  // True when the field had a level already (now overwritten).
  bool setAccess(unsigned int index, ACCESS_LEVEL level);

 private:
  friend class AccessParser;

  AccessPolicy() = default;

  void setSizes(const IddObject& iddObject);
  // The map and key that hold the level of `index`.
  std::pair<std::map<unsigned int, ACCESS_LEVEL>*, unsigned int> slot(unsigned int index);

  std::map<unsigned int, ACCESS_LEVEL> m_fieldLevels;
  // -1 until the type's schema is known.
  int m_numNonextensibleFields = -1;
  int m_extensibleGroupSize = -1;
  std::map<unsigned int, ACCESS_LEVEL> m_extensibleLevels;
};

// Turns the elements of one policy document into store entries; one per load.
class AccessParser
{
 public:
  AccessParser();

  // False stops the parse.
  bool startElement(const QString& qName, const QXmlStreamAttributes& attributes);
  bool endElement(const QString& qName);

 private:
  bool startPolicy(const QXmlStreamAttributes& attributes);
  bool startRule(const QXmlStreamAttributes& attributes);

  AccessPolicy* m_currentPolicy = nullptr;
  IddObjectType m_currentType{IddObjectType::Catchall};
  IddFileAndFactoryWrapper m_factory;
};

class AccessPolicyStore
{
 public:
  static AccessPolicyStore& instance();

  // Adds the policies of the XML document to the store; false when the
  // document is malformed or breaks the policy format. What was read before
  // the fault stays.
  static bool loadFile(const QByteArray& data);

  // Null when the store holds no policy for the type. Valid until clear() or
  // until a later load replaces that type.
  AccessPolicy* getPolicy(const IddObjectType& type) const;

  void clear();

  AccessPolicyStore(const AccessPolicyStore&) = delete;
  AccessPolicyStore& operator=(const AccessPolicyStore&) = delete;

 private:
  friend class AccessParser;

  AccessPolicyStore() = default;
  ~AccessPolicyStore() = default;

  std::map<IddObjectType, std::unique_ptr<AccessPolicy>> m_policies;
};

}  // namespace vantora::model

#endif  // MODEL_EDITOR_ACCESSPOLICYSTORE_HPP
