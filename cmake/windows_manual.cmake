# The manual for the Windows zip: man/el/quadratic.1 (Greek, as the program) with its examples section
# replaced by the one that cmd and PowerShell take (man/examples-windows.1).
#   cmake -D manual=... -D examples=... -D output=... -P windows_manual.cmake
file(READ ${manual} page)
file(READ ${examples} windows)
string(FIND "${page}" ".SH ΠΑΡΑΔΕΙΓΜΑΤΑ\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${manual} has no section ΠΑΡΑΔΕΙΓΜΑΤΑ")
endif()
string(SUBSTRING "${page}" ${start} -1 rest)
string(SUBSTRING "${rest}" 1 -1 after_heading)
string(FIND "${after_heading}" "\n.SH " next)
string(SUBSTRING "${page}" 0 ${start} before)
string(SUBSTRING "${after_heading}" ${next} -1 after)
string(SUBSTRING "${after}" 1 -1 after)
file(WRITE ${output} "${before}${windows}${after}")
