/* Layout of the static program, for a fast start (GNU ld). Written by
   tools/make_startup_layout from a traced typical run: do not edit by hand;
   `cmake --build <dir> --target startup_layout` writes it anew.

   A short run is mostly the kernel mapping the program in, and every stretch
   of the file that a run touches first costs it a page fault. In link order,
   the code a run executes is spread over the whole text and the data it
   reads over the whole of .rodata; here they are gathered in one place each.
   Only addresses change: a pattern that matches nothing leaves its section
   where it was. */
SECTIONS
{
  .text.run :
  {
    *crt1.o(.text)
    *libc.a:libc-start.o(.text)
    *libc.a:dl-support.o(.text)
    *libc.a:dl-tunables.o(.text)
    *libc.a:strchr.o(.text)
    *libc.a:strlen.o(.text)
    *libc.a:strspn.o(.text)
    *libc.a:strcspn.o(.text)
    *libc.a:mempcpy.o(.text)
    *libc.a:wmemset.o(.text)
    *libc.a:strcmp.o(.text)
    *libc.a:wcsnlen.o(.text)
    *libc.a:memset.o(.text)
    *libc.a:wmemchr.o(.text)
    *libc.a:strcasecmp_l.o(.text)
    *libc.a:memcmp.o(.text)
    *libc.a:strncmp.o(.text)
    *libc.a:strstr.o(.text)
    *libc.a:memchr.o(.text)
    *libc.a:strchrnul.o(.text)
    *libc.a:stpcpy.o(.text)
    *libc.a:strrchr.o(.text)
    *libc.a:wcslen.o(.text)
    *libc.a:memcpy.o(.text)
    *libc.a:rawmemchr.o(.text)
    *libc.a:memmove.o(.text)
    *libc.a:strnlen.o(.text)
    *libc.a:strcpy.o(.text)
    *libc.a:libc-tls.o(.text)
    *libc.a:dl-tls_init_tp.o(.text)
    *libc.a:dl-tls.o(.text)
    *libc.a:dl-early_allocate.o(.text)
    *libc.a:memmove-avx512-unaligned-erms.o(.text.evex512)
    *libc.a:libc_early_init.o(.text)
    *libc.a:ctype-info.o(.text)
    *libc.a:getrlimit64.o(.text)
    *libc.a:pthread_mutex_conf.o(.text)
    *libc.a:elision-conf.o(.text)
    *libc.a:init-first.o(.text)
    *libc.a:dl-origin.o(.text)
    *libc.a:malloc.o(.text)
    *libc.a:getrandom.o(.text)
    *libc.a:sbrk.o(.text)
    *libc.a:brk.o(.text)
    *libc.a:dl-object.o(.text)
    *libc.a:strlen-evex.o(.text.evex)
    *libc.a:memset-avx512-unaligned-erms.o(.text.evex512)
    *libc.a:dl-setup_hash.o(.text)
    *libc.a:pthread_mutex_lock.o(.text)
    *libc.a:pthread_mutex_unlock.o(.text)
    *libc.a:dl-lookup.o(.text)
    *libc.a:strcmp-evex.o(.text.evex)
    *libc.a:getenv.o(.text)
    *libc.a:dl-load.o(.text)
    *libc.a:dl-find_object.o(.text)
    *libc.a:dl-reloc.o(.text)
    *libc.a:mprotect.o(.text)
    *libc.a:init-misc.o(.text)
    *libc.a:strrchr-evex.o(.text.evex)
    *libc.a:cxa_atexit.o(.text)
    *crtbeginT.o(.text)
    *libgcc_eh.a:unwind-dw2-fde-dip.o(.text)
    *libstdc++.a:memory_resource.o(.text.startup._GLOBAL__sub_I_memory_resource.cc)
    *libstdc++.a:eh_alloc.o(.text.startup._GLOBAL__sub_I_eh_alloc.cc)
    *libstdc++.a:system_error.o(.text.startup._GLOBAL__sub_I_system_error.cc)
    *libc.a:dl-debug.o(.text)
    *libc.a:bsd-_setjmp.o(.text)
    *libc.a:setjmp.o(.text)
    *libc.a:sigjmp.o(.text)
    *main.cpp.o(.text .text.*)
    *libquadratic_core.a:platform_posix.cpp.o(.text .text.*)
    *libstdc++.a:guard.o(.text.__cxa_guard_acquire)
    *libstdc++.a:guard.o(.text.__cxa_guard_release)
    *libquadratic_core.a:dialogue.cpp.o(.text .text.*)
    *libquadratic_core.a:console.cpp.o(.text .text.*)
    *libc.a:write.o(.text)
    *libc.a:read.o(.text)
    *libc.a:memchr-evex.o(.text.evex)
    *libquadratic_core.a:number_text.cpp.o(.text .text.*)
    *libstdc++.a:floating_from_chars.o(.text._ZSt10from_charsPKcS0_RdSt12chars_format)
    *libquadratic_core.a:roots.cpp.o(.text .text.*)
    *libstdc++.a:floating_to_chars.o(.text._ZSt8to_charsPcS_dSt12chars_format)
    *libstdc++.a:floating_to_chars.o(.text._ZSt28__floating_to_chars_shortestIdESt15to_chars_resultPcS1_T_St12chars_format.part.0)
    *libstdc++.a:floating_to_chars.o(.text._ZSt22__handle_special_valueIdESt8optionalISt15to_chars_resultEPcS3_T_St12chars_formati)
    *libc.a:exit.o(.text)
    *libstdc++.a:system_error.o(.text._ZN12_GLOBAL__N_113constant_initINS_21system_error_categoryEED2Ev)
    *libstdc++.a:system_error.o(.text._ZN12_GLOBAL__N_113constant_initINS_22generic_error_categoryEED2Ev)
    *libstdc++.a:memory_resource.o(.text._ZNSt3pmr12_GLOBAL__N_113constant_initISt6atomicIPNS_15memory_resourceEEED2Ev)
    *libstdc++.a:memory_resource.o(.text._ZNSt3pmr12_GLOBAL__N_113constant_initINS0_10null_res_tEED2Ev)
    *libstdc++.a:memory_resource.o(.text._ZNSt3pmr12_GLOBAL__N_113constant_initINS0_12newdel_res_tEED2Ev)
    *libc.a:genops.o(.text)
    *libc.a:libc-cleanup.o(.text)
    *libc.a:_exit.o(.text)
  }
}
INSERT BEFORE .text;

/* The read-only data of a run: the program's own texts and tables, the digit
   tables of to_chars and from_chars. After the rest
   of .rodata, beside the C library's own data that its start-up reads. */
SECTIONS
{
  .rodata.run :
  {
    *libquadratic_core.a:*(.rodata .rodata.*)
    *main.cpp.o(.rodata .rodata.*)
    *libstdc++.a:floating_to_chars.o(.rodata.cst* .rodata.*DIGIT_TABLE* .rodata.*DOUBLE_POW5*)
    *libstdc++.a:floating_from_chars.o(.rodata .rodata.*)
  }
}
INSERT AFTER .rodata;
