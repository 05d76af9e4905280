/* Layout of the static program's read-only data, for a fast start (GNU ld).

   A run reads only a little read-only data of its own: the dialogue's texts
   and tables, the digit tables of std::to_chars and std::from_chars and the
   constants of pow. Where the linker puts them by default they lie in
   several stretches of the file far from what the C library's start-up
   reads, and each stretch a process first touches costs it a page fault.
   Gathered after the rest of .rodata, beside the C library's own data, they
   cost one fault or none. Only addresses change: a pattern that matches
   nothing leaves its data where it was. */
SECTIONS
{
  .rodata.startup :
  {
    *libquadratic_core.a:*(.rodata .rodata.*)
    *main.cpp.o(.rodata .rodata.*)
    *libstdc++.a:floating_to_chars.o(.rodata.cst* .rodata.*DIGIT_TABLE* .rodata.*DOUBLE_POW5*)
    *libstdc++.a:floating_from_chars.o(.rodata .rodata.*)
    *libm*.a:*pow*.o(.rodata .rodata.*)
    *libm*.a:*exp*.o(.rodata .rodata.*)
  }
}
INSERT AFTER .rodata;
