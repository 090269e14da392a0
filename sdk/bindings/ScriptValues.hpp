#ifndef RORIRUVERU_BINDINGS_SCRIPTVALUES_HPP
#define RORIRUVERU_BINDINGS_SCRIPTVALUES_HPP

// The language-neutral pieces of the bindings' return conversions, for the
// wrapper code of every script module (after the interpreter's own header).

#include <cstddef>

#if defined(SWIGRUBY)
static VALUE vantora_none() { return Qnil; }
static VALUE vantora_new_list(std::size_t size) { return rb_ary_new_capa(static_cast<long>(size)); }
static void vantora_list_set(VALUE list, std::size_t, VALUE item) { rb_ary_push(list, item); }
#elif defined(SWIGPYTHON)
static PyObject* vantora_none() { Py_RETURN_NONE; }
static PyObject* vantora_new_list(std::size_t size) { return PyList_New(static_cast<Py_ssize_t>(size)); }
static void vantora_list_set(PyObject* list, std::size_t index, PyObject* item) {
  PyList_SET_ITEM(list, static_cast<Py_ssize_t>(index), item);
}
#endif

#endif  // RORIRUVERU_BINDINGS_SCRIPTVALUES_HPP
