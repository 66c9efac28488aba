option(RIFFWARDEN_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(RIFFWARDEN_FUZZ "Build only the layers and the readers' fuzz targets, instrumented (clang)" OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror)

# Designated initialisers leave members out on purpose, and GCC 12 sees overlaps in std::string that are not there.
add_compile_options(-Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

# A seed and a script must give the same run on every processor.
add_compile_options(-ffp-contract=off)

if(RIFFWARDEN_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    # Instrumented code makes GCC's flow analysis report values that are always set.
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -Wno-maybe-uninitialized)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

if(RIFFWARDEN_FUZZ)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    # The warnings of another compiler are worth reading, but they do not stop a fuzzing build.
    add_compile_options(${sanitizers} -fsanitize=fuzzer-no-link -fno-omit-frame-pointer -Wno-error)
    add_link_options(${sanitizers})
endif()
