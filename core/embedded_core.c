// The core library's bytes, carried inside the program in a read-only section
// of its own, which strip keeps: the program stays one file, which the
// in-application updater can replace whole.

__asm__(".section .tendrix_core, \"a\", @progbits\n"
        ".balign 64\n"
        ".globl tendrix_core_start\n"
        ".hidden tendrix_core_start\n"
        "tendrix_core_start:\n"
        ".incbin \"" TENDRIX_EMBEDDED_CORE "\"\n"
        ".globl tendrix_core_end\n"
        ".hidden tendrix_core_end\n"
        "tendrix_core_end:\n"
        ".previous\n");
