# The warning flags of every target we compile, in one place.
# TESSIVO_WERROR turns them into errors; ./test.sh builds that way.
option(TESSIVO_WERROR "Treat compiler warnings as errors" OFF)

function(tessivo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${TESSIVO_WERROR}>:-Werror>)
endfunction()
