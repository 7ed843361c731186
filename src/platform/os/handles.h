// One owning RAII type per handle kind, never copyable, each defined by its close function and "no handle"
// value.
#pragma once
#include <windows.h>
#include <shlobj.h>

#include <utility>

namespace quon::platform {

template <typename Traits>
class unique_any {
public:
    using pointer = typename Traits::pointer;

    unique_any() noexcept : value_(Traits::invalid()) {}
    explicit unique_any(pointer value) noexcept : value_(value) {}
    unique_any(unique_any&& other) noexcept : value_(other.release()) {}
    unique_any& operator=(unique_any&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    unique_any(const unique_any&) = delete;
    unique_any& operator=(const unique_any&) = delete;
    ~unique_any() { reset(); }

    pointer get() const noexcept { return value_; }
    explicit operator bool() const noexcept { return value_ != Traits::invalid(); }
    pointer release() noexcept { return std::exchange(value_, Traits::invalid()); }
    void reset(pointer value = Traits::invalid()) noexcept {
        pointer old = std::exchange(value_, value);
        if (old != Traits::invalid()) Traits::close(old);
    }
    // For out-parameters: releases what is held and hands out the slot.
    pointer* put() noexcept {
        reset();
        return &value_;
    }

private:
    pointer value_;
};

#define QUON_UNIQUE_TYPE(Name, Type, CloseFn, Invalid)        \
    struct Name##_traits {                                    \
        using pointer = Type;                                 \
        static pointer invalid() noexcept { return Invalid; } \
        static void close(pointer p) noexcept { CloseFn(p); } \
    };                                                        \
    using Name = unique_any<Name##_traits>

QUON_UNIQUE_TYPE(unique_handle, HANDLE, ::CloseHandle, nullptr);
QUON_UNIQUE_TYPE(unique_file, HANDLE, ::CloseHandle, INVALID_HANDLE_VALUE);
QUON_UNIQUE_TYPE(unique_hfind, HANDLE, ::FindClose, INVALID_HANDLE_VALUE);
QUON_UNIQUE_TYPE(unique_hkey, HKEY, ::RegCloseKey, nullptr);
QUON_UNIQUE_TYPE(unique_hmodule, HMODULE, ::FreeLibrary, nullptr);
QUON_UNIQUE_TYPE(unique_hgdiobj, HGDIOBJ, ::DeleteObject, nullptr);
QUON_UNIQUE_TYPE(unique_hwnd, HWND, ::DestroyWindow, nullptr);
QUON_UNIQUE_TYPE(unique_cotaskmem, void*, ::CoTaskMemFree, nullptr);
QUON_UNIQUE_TYPE(unique_hlocal, HLOCAL, ::LocalFree, nullptr);

#undef QUON_UNIQUE_TYPE

// A COM interface pointer that releases on destruction.
template <typename I>
class com_ptr {
public:
    com_ptr() noexcept = default;
    com_ptr(com_ptr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    com_ptr& operator=(com_ptr&& other) noexcept {
        if (this != &other) {
            reset();
            p_ = std::exchange(other.p_, nullptr);
        }
        return *this;
    }
    com_ptr(const com_ptr&) = delete;
    com_ptr& operator=(const com_ptr&) = delete;
    ~com_ptr() { reset(); }

    I* get() const noexcept { return p_; }
    I* operator->() const noexcept { return p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    void reset() noexcept {
        if (p_) std::exchange(p_, nullptr)->Release();
    }
    I** put() noexcept {
        reset();
        return &p_;
    }
    void** put_void() noexcept { return reinterpret_cast<void**>(put()); }

private:
    I* p_ = nullptr;
};

// Runs a callable when the scope ends: for the rare cleanup that is not a handle.
template <typename F>
class scope_exit {
public:
    explicit scope_exit(F f) noexcept : f_(std::move(f)) {}
    scope_exit(const scope_exit&) = delete;
    scope_exit& operator=(const scope_exit&) = delete;
    ~scope_exit() {
        if (armed_) f_();
    }
    void release() noexcept { armed_ = false; }

private:
    F f_;
    bool armed_ = true;
};

}  // namespace quon::platform
