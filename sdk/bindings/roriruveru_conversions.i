// How the SDK's values reach scripts and come back, for every script module:
// an empty optional is nil / None, a list is the language's own list, a
// handle is an object of its class, an enumeration is its text.

// An empty optional is nil / None.
%define VANTORA_OPTIONAL_VALUE(T, FROM)
%typemap(out, fragment=#FROM) std::optional<T> {
  const std::optional<T>& value = $1;
  $result = value ? FROM(*value) : vantora_none();
}
%typemap(out, fragment=#FROM) const std::optional<T>& {
  $result = *$1 ? FROM(**$1) : vantora_none();
}
%enddef

VANTORA_OPTIONAL_VALUE(double, SWIG_From_double)
VANTORA_OPTIONAL_VALUE(int, SWIG_From_int)
VANTORA_OPTIONAL_VALUE(unsigned, SWIG_From_unsigned_SS_int)
VANTORA_OPTIONAL_VALUE(bool, SWIG_From_bool)
VANTORA_OPTIONAL_VALUE(std::string, SWIG_From_std_string)

// Lists of numbers are the language's lists both ways.
%define VANTORA_NUMBER_LIST(T, FROM, AS)
%typemap(out, fragment=#FROM) std::vector<T> {
  const std::vector<T>& items = $1;
  $result = vantora_new_list(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    vantora_list_set($result, i, FROM(items[i]));
  }
}
%typemap(out, fragment=#FROM) const std::vector<T>& {
  $result = vantora_new_list($1->size());
  for (std::size_t i = 0; i < $1->size(); ++i) {
    vantora_list_set($result, i, FROM((*$1)[i]));
  }
}
%typemap(in, fragment=#AS) const std::vector<T>& (std::vector<T> items) {
  if (!vantora_is_list($input)) {
    SWIG_exception_fail(SWIG_TypeError, "$symname expects a list of numbers for argument $argnum");
  }
  for (std::size_t i = 0, size = vantora_list_size($input); i < size; ++i) {
    T value;
    auto item = vantora_list_get($input, i);
    const int found = item ? AS(item, &value) : SWIG_ERROR;
    vantora_list_release(item);
    if (!SWIG_IsOK(found)) {
      SWIG_exception_fail(SWIG_TypeError, "$symname expects a list of numbers for argument $argnum");
    }
    items.push_back(value);
  }
  $1 = &items;
}
%typemap(typecheck, precedence=SWIG_TYPECHECK_POINTER) const std::vector<T>& {
  $1 = vantora_is_list($input) ? 1 : 0;
}
%enddef

VANTORA_NUMBER_LIST(double, SWIG_From_double, SWIG_AsVal_double)
VANTORA_NUMBER_LIST(int, SWIG_From_int, SWIG_AsVal_int)
VANTORA_NUMBER_LIST(unsigned, SWIG_From_unsigned_SS_int, SWIG_AsVal_unsigned_SS_int)

// A handle comes back as an object of its class: one, an optional one, a list.
%define VANTORA_HANDLE_RETURNS(T)
%feature("valuewrapper") T;
%typemap(out) T {
  $result = SWIG_NewPointerObj(new T(static_cast<const T&>($1)), $descriptor(T*), SWIG_POINTER_OWN);
}
%typemap(out) std::optional<T> {
  const std::optional<T>& value = $1;
  $result = value ? SWIG_NewPointerObj(new T(*value), $descriptor(T*), SWIG_POINTER_OWN) : vantora_none();
}
%typemap(out) std::vector<T>, std::vector<T, std::allocator<T> > {
  const std::vector<T>& items = $1;
  $result = vantora_new_list(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    vantora_list_set($result, i, SWIG_NewPointerObj(new T(items[i]), $descriptor(T*), SWIG_POINTER_OWN));
  }
}
%typemap(out) const std::vector<T>& {
  $result = vantora_new_list($1->size());
  for (std::size_t i = 0; i < $1->size(); ++i) {
    vantora_list_set($result, i, SWIG_NewPointerObj(new T((*$1)[i]), $descriptor(T*), SWIG_POINTER_OWN));
  }
}
// nil / None or an object for an optional argument.
%typemap(in) const std::optional<T>& (std::optional<T> value) {
  if ($input != vantora_none()) {
    void* pointer = 0;
    if (!SWIG_IsOK(SWIG_ConvertPtr($input, &pointer, $descriptor(T*), 0)) || !pointer) {
      SWIG_exception_fail(SWIG_TypeError, "$symname expects nil / None or an object for argument $argnum");
    }
    value = *static_cast<const T*>(pointer);
  }
  $1 = &value;
}
%typemap(typecheck, precedence=SWIG_TYPECHECK_POINTER) const std::optional<T>& {
  void* pointer = 0;
  $1 = $input == vantora_none() || SWIG_IsOK(SWIG_ConvertPtr($input, &pointer, $descriptor(T*), 0)) ? 1 : 0;
}
%enddef

// A list of objects of a class as an argument: the language's list.
%define VANTORA_LIST_ARGUMENT(T)
%typemap(in) const std::vector<T>& (std::vector<T> items) {
  if (!vantora_is_list($input)) {
    SWIG_exception_fail(SWIG_TypeError, "$symname expects a list of " #T " for argument $argnum");
  }
  for (std::size_t i = 0, size = vantora_list_size($input); i < size; ++i) {
    void* pointer = 0;
    auto item = vantora_list_get($input, i);
    // The list keeps the object alive once the item is given back.
    const int found = item ? SWIG_ConvertPtr(item, &pointer, $descriptor(T*), 0) : SWIG_ERROR;
    vantora_list_release(item);
    if (!SWIG_IsOK(found) || !pointer) {
      SWIG_exception_fail(SWIG_TypeError, "$symname expects a list of " #T " for argument $argnum");
    }
    items.push_back(*static_cast<const T*>(pointer));
  }
  $1 = &items;
}
%typemap(typecheck, precedence=SWIG_TYPECHECK_POINTER) const std::vector<T>& {
  $1 = vantora_is_list($input) ? 1 : 0;
}
%enddef

// An argument of an abstract class (a schedule, an HVAC component) takes an
// object of any typed class that is one, whichever wrapper the script holds
// it in; anything else is a type error that names the class expected.
%define VANTORA_ABSTRACT_CLASS_ARGUMENT(T)
%typemap(in) const vantora::model::T& (std::optional<vantora::model::T> object),
             vantora::model::T& (std::optional<vantora::model::T> object),
             vantora::model::T (std::optional<vantora::model::T> object) {
  {
    void* pointer = 0;
    const int found = SWIG_ConvertPtr($input, &pointer, $descriptor(vantora::model::ModelObject*), 0);
    const vantora::model::ModelObject* given =
      SWIG_IsOK(found) ? static_cast<const vantora::model::ModelObject*>(pointer) : nullptr;
    if (given) {
      object = given->optionalCast<vantora::model::T>();
    }
    if (!object) {
      char message[320];
      vantora::bindings::describeMismatch(message, sizeof message, #T, "$symname", $argnum, given);
      SWIG_exception_fail(SWIG_TypeError, message);
    }
  }
  vantora::bindings::setArgument($1, *object);
}
%typemap(typecheck, precedence=SWIG_TYPECHECK_POINTER) const vantora::model::T&, vantora::model::T&,
                                                        vantora::model::T {
  void* pointer = 0;
  $1 = SWIG_IsOK(SWIG_ConvertPtr($input, &pointer, $descriptor(vantora::model::ModelObject*), 0)) && pointer
       && static_cast<const vantora::model::ModelObject*>(pointer)->optionalCast<vantora::model::T>() ? 1 : 0;
}
%enddef

// An enumeration is its description ("January", "Monday") going out; a
// description, a name or a number coming in.
%define VANTORA_ENUM_VALUE(E)
%feature("valuewrapper") E;
%typemap(in, fragment="SWIG_AsVal_int", fragment="SWIG_AsVal_std_string") E (std::optional<E> value),
                                                                          const E& (std::optional<E> value) {
  {
    int number = 0;
    std::string text;
    char message[320];
    if (!vantora::bindings::enumFrom(value, SWIG_IsOK(SWIG_AsVal_int($input, &number)) ? &number : nullptr,
                                     SWIG_IsOK(SWIG_AsVal_std_string($input, &text)) ? &text : nullptr, message,
                                     sizeof message, "$symname", $argnum)) {
      SWIG_exception_fail(SWIG_ValueError, message);
    }
  }
  vantora::bindings::setArgument($1, *value);
}
%typemap(typecheck, precedence=SWIG_TYPECHECK_STRING, fragment="SWIG_AsVal_int", fragment="SWIG_AsVal_std_string")
  E, const E& {
  $1 = SWIG_IsOK(SWIG_AsVal_int($input, 0)) || SWIG_IsOK(SWIG_AsVal_std_string($input, 0)) ? 1 : 0;
}
%typemap(out, fragment="SWIG_From_std_string") E {
  $result = SWIG_From_std_string(static_cast<const E&>($1).valueDescription());
}
%typemap(out, fragment="SWIG_From_std_string") std::optional<E> {
  const std::optional<E>& value = $1;
  $result = value ? SWIG_From_std_string(value->valueDescription()) : vantora_none();
}
%enddef

// A handle (UUID) is its text, "{...}".
%typemap(in) const vantora::UUID& (vantora::UUID uuid), vantora::UUID (vantora::UUID uuid) {
  {
    std::string text;
    if (!SWIG_IsOK(SWIG_AsVal_std_string($input, &text))) {
      SWIG_exception_fail(SWIG_TypeError, "$symname expects a handle's text for argument $argnum");
    }
    uuid = vantora::toUUID(text);
  }
  vantora::bindings::setArgument($1, uuid);
}
%typemap(typecheck, precedence=SWIG_TYPECHECK_STRING) const vantora::UUID&, vantora::UUID {
  $1 = SWIG_IsOK(SWIG_AsVal_std_string($input, 0)) ? 1 : 0;
}
%typemap(out, fragment="SWIG_From_std_string") vantora::UUID {
  $result = SWIG_From_std_string(vantora::toString($1));
}

// A path is its text.
%typemap(in) const boost::filesystem::path& (boost::filesystem::path path) {
  {
    std::string text;
    if (!SWIG_IsOK(SWIG_AsVal_std_string($input, &text))) {
      SWIG_exception_fail(SWIG_TypeError, "$symname expects a path's text for argument $argnum");
    }
    path = text;
  }
  $1 = &path;
}
%typemap(typecheck, precedence=SWIG_TYPECHECK_STRING) const boost::filesystem::path& {
  $1 = SWIG_IsOK(SWIG_AsVal_std_string($input, 0)) ? 1 : 0;
}
%typemap(out, fragment="SWIG_From_std_string") std::optional<boost::filesystem::path> {
  const std::optional<boost::filesystem::path>& value = $1;
  $result = value ? SWIG_From_std_string(value->generic_string()) : vantora_none();
}

// A surface's vertices are a list of Point3d both ways; its normal is a Vector3d.
%typemap(out) std::vector<vantora::model::PlanarSurface::Vertex> {
  const auto points = vantora::bindings::toPoints($1);
  $result = vantora_new_list(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    vantora_list_set($result, i, SWIG_NewPointerObj(new vantora::bindings::Point3d(points[i]),
                                                    $descriptor(vantora::bindings::Point3d*), SWIG_POINTER_OWN));
  }
}
%typemap(in) const std::vector<vantora::model::PlanarSurface::Vertex>&
  (std::vector<vantora::model::PlanarSurface::Vertex> vertices) {
  if (!vantora_is_list($input)) {
    SWIG_exception_fail(SWIG_TypeError, "$symname expects a list of Point3d for argument $argnum");
  }
  for (std::size_t i = 0, size = vantora_list_size($input); i < size; ++i) {
    void* pointer = 0;
    auto item = vantora_list_get($input, i);
    const int found = item ? SWIG_ConvertPtr(item, &pointer, $descriptor(vantora::bindings::Point3d*), 0) : SWIG_ERROR;
    vantora_list_release(item);
    if (!SWIG_IsOK(found) || !pointer) {
      SWIG_exception_fail(SWIG_TypeError, "$symname expects a list of Point3d for argument $argnum");
    }
    const auto& point = *static_cast<const vantora::bindings::Point3d*>(pointer);
    vertices.push_back({point.x(), point.y(), point.z()});
  }
  $1 = &vertices;
}
%typemap(typecheck, precedence=SWIG_TYPECHECK_POINTER) const std::vector<vantora::model::PlanarSurface::Vertex>& {
  $1 = vantora_is_list($input) ? 1 : 0;
}
%typemap(out) std::optional<vantora::model::PlanarSurface::Vertex> {
  const std::optional<vantora::model::PlanarSurface::Vertex>& normal = $1;
  $result = normal ? SWIG_NewPointerObj(new vantora::bindings::Vector3d(normal->x, normal->y, normal->z),
                                        $descriptor(vantora::bindings::Vector3d*), SWIG_POINTER_OWN)
                   : vantora_none();
}
