#ifndef RORIRUVERU_BINDINGS_SCRIPTVALUES_HPP
#define RORIRUVERU_BINDINGS_SCRIPTVALUES_HPP

// The language-neutral pieces of the bindings' return conversions, for the
// wrapper code of every script module (after the interpreter's own header).

#include <cstddef>

#if defined(SWIGRUBY)
static VALUE vantora_none() { return Qnil; }
static VALUE vantora_new_list(std::size_t size) { return rb_ary_new_capa(static_cast<long>(size)); }
static void vantora_list_set(VALUE list, std::size_t, VALUE item) { rb_ary_push(list, item); }
static bool vantora_is_list(VALUE value) { return RB_TYPE_P(value, T_ARRAY); }
static std::size_t vantora_list_size(VALUE list) { return static_cast<std::size_t>(RARRAY_LEN(list)); }
static VALUE vantora_list_get(VALUE list, std::size_t index) { return rb_ary_entry(list, static_cast<long>(index)); }
static void vantora_list_release(VALUE) {}
#elif defined(SWIGPYTHON)
static PyObject* vantora_none() { Py_RETURN_NONE; }
static PyObject* vantora_new_list(std::size_t size) { return PyList_New(static_cast<Py_ssize_t>(size)); }
static void vantora_list_set(PyObject* list, std::size_t index, PyObject* item) {
  PyList_SET_ITEM(list, static_cast<Py_ssize_t>(index), item);
}
// Lists and tuples; a string is a sequence too, but never a list of points.
static bool vantora_is_list(PyObject* value) { return PyList_Check(value) || PyTuple_Check(value); }
static std::size_t vantora_list_size(PyObject* list) { return static_cast<std::size_t>(PySequence_Size(list)); }
// A new reference, given back with vantora_list_release once read.
static PyObject* vantora_list_get(PyObject* list, std::size_t index) {
  return PySequence_GetItem(list, static_cast<Py_ssize_t>(index));
}
static void vantora_list_release(PyObject* item) { Py_XDECREF(item); }
#endif

#endif  // RORIRUVERU_BINDINGS_SCRIPTVALUES_HPP
