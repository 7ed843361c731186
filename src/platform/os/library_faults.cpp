// The C++ library's own failures (a string grown past its limit, an index out of range), raised as
// exceptions of this unit in place of the library's: its versions construct std::logic_error and its
// kin, whose copy-on-write string would bring a second string implementation of some 40 KB into the
// program. The setup catches none of these: they are programming errors, which end the process (see
// platform/errors.h). The allocation failures keep their own types, which callers do catch.
#include <exception>
#include <new>
#include <typeinfo>

namespace quon::platform {
namespace {

class LibraryFault final : public std::exception {
public:
    explicit LibraryFault(const char* what) noexcept : what_(what ? what : "library fault") {}
    const char* what() const noexcept override { return what_; }

private:
    const char* what_;  // the library's literals
};

}  // namespace
}  // namespace quon::platform

namespace std {

using quon::platform::LibraryFault;

void __throw_bad_exception() { throw bad_exception(); }
void __throw_bad_alloc() { throw bad_alloc(); }
void __throw_bad_array_new_length() { throw bad_array_new_length(); }
void __throw_bad_cast() { throw bad_cast(); }
void __throw_bad_typeid() { throw bad_typeid(); }
void __throw_logic_error(const char* what) { throw LibraryFault(what); }
void __throw_domain_error(const char* what) { throw LibraryFault(what); }
void __throw_invalid_argument(const char* what) { throw LibraryFault(what); }
void __throw_length_error(const char* what) { throw LibraryFault(what); }
void __throw_out_of_range(const char* what) { throw LibraryFault(what); }
// The format is kept as it is: formatting it would bring printf in.
void __throw_out_of_range_fmt(const char* format, ...) { throw LibraryFault(format); }
void __throw_runtime_error(const char* what) { throw LibraryFault(what); }
void __throw_range_error(const char* what) { throw LibraryFault(what); }
void __throw_overflow_error(const char* what) { throw LibraryFault(what); }
void __throw_underflow_error(const char* what) { throw LibraryFault(what); }

}  // namespace std
