// What the C runtime's start-up asks of the program beyond WinMain, in the forms this setup needs.
#include <cmath>
#include <cstdlib>

// The relocations that the linker adds for data taken from a DLL without __declspec(dllimport), which the
// start-up applies before any constructor runs. The setup takes no such data, so the list is empty and the
// runtime's own walker (with its messages and its memory-protection changes) is left out; a list that is
// not empty would leave addresses unset, so the setup then stops before it does anything.
extern "C" const char __RUNTIME_PSEUDO_RELOC_LIST__;
extern "C" const char __RUNTIME_PSEUDO_RELOC_LIST_END__;

extern "C" void _pei386_runtime_relocator() {
    if (&__RUNTIME_PSEUDO_RELOC_LIST__ != &__RUNTIME_PSEUDO_RELOC_LIST_END__) std::abort();
}

// A domain or range error of the maths library takes its default handling (errno and the usual result)
// without the runtime's report to the standard error stream, which a GUI program does not have.
extern "C" int _matherr(struct _exception*) { return 0; }
