#ifndef RORIRUVERU_MODEL_MODELOBJECTCLASS_HPP
#define RORIRUVERU_MODEL_MODELOBJECTCLASS_HPP

// The few lines every typed model class repeats, as two macros: the type it
// stands for, the cast test, and the constructor from the shared
// implementation that casts use. Typed classes hold no state of their own.
//
//   class Space : public ParentObject {
//     VANTORA_MODEL_CONCRETE_CLASS(Space, ParentObject, VT_Space)
//     VANTORA_GENERATED_ACCESSORS(Space)
//    public:
//     explicit Space(const Model& model);
//     ...
//   };
//
// VANTORA_GENERATED_ACCESSORS declares the plain accessors that the schema
// generator writes for a type with \cpp-class (get, set, reset, is-defaulted,
// autosize, key lists, typed pointers); include the class's generated header
// <roriruveru/model/generated/SpaceAccessors.hpp> first. It leaves access public.

#include <roriruveru/model/core/ModelTypeRegistry.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <memory>

#define VANTORA_MODEL_CONCRETE_CLASS(Class, Base, TypeEnumerator)                                             \
 public:                                                                                                      \
  static ::vantora::IddObjectType iddObjectType() {                                                           \
    return ::vantora::IddObjectType(::vantora::IddObjectType::TypeEnumerator);                                \
  }                                                                                                           \
  static std::vector<::vantora::IddObjectType> concreteIddObjectTypes() { return {iddObjectType()}; }        \
  static bool matchesImpl(const ::vantora::detail::WorkspaceObject_Impl& impl) {                              \
    return impl.iddObjectType() == iddObjectType();                                                           \
  }                                                                                                           \
                                                                                                              \
 protected:                                                                                                   \
  friend class ::vantora::IdfObject;                                                                          \
  explicit Class(std::shared_ptr<::vantora::detail::WorkspaceObject_Impl> impl) : Base(std::move(impl)) {}   \
                                                                                                              \
 private:

#define VANTORA_MODEL_ABSTRACT_CLASS(Class, Base, ClassEnumerator)                                            \
 public:                                                                                                      \
  static std::vector<::vantora::IddObjectType> concreteIddObjectTypes() {                                    \
    return ::vantora::model::detail::concreteTypes(::vantora::model::detail::ModelClass::ClassEnumerator);   \
  }                                                                                                           \
  static bool matchesImpl(const ::vantora::detail::WorkspaceObject_Impl& impl) {                              \
    return ::vantora::model::detail::isA(impl.iddObjectType(),                                                \
                                         ::vantora::model::detail::ModelClass::ClassEnumerator);             \
  }                                                                                                           \
                                                                                                              \
 protected:                                                                                                   \
  friend class ::vantora::IdfObject;                                                                          \
  explicit Class(std::shared_ptr<::vantora::detail::WorkspaceObject_Impl> impl) : Base(std::move(impl)) {}   \
  Class(::vantora::IddObjectType type, const Model& model) : Base(type, model) {}                             \
                                                                                                              \
 private:

#define VANTORA_GENERATED_ACCESSORS(Class) VANTORA_GENERATED_ACCESSORS_##Class

#endif  // RORIRUVERU_MODEL_MODELOBJECTCLASS_HPP
