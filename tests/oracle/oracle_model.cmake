# quandrel_oracle_model: the tests' 50-digit evaluation of the model
# (model_oracle.h), Boost.Multiprecision over MPFR, for the oracle tests and
# the fuzzer's value checks. MPFR and GMP are linked in where their static
# libraries are installed: their per-thread state is then reached directly,
# not through the dynamic loader, which spares the judging a sixth of its time.
include_guard(GLOBAL)
find_package(Boost REQUIRED)
find_path(MPFR_INCLUDE_DIR mpfr.h REQUIRED)
find_library(MPFR_LIBRARY NAMES libmpfr.a mpfr REQUIRED)
find_library(GMP_LIBRARY NAMES libgmp.a gmp REQUIRED)
add_library(quandrel_oracle_model INTERFACE)
target_include_directories(quandrel_oracle_model INTERFACE ${CMAKE_CURRENT_LIST_DIR} ${MPFR_INCLUDE_DIR})
target_link_libraries(quandrel_oracle_model INTERFACE Boost::headers ${MPFR_LIBRARY} ${GMP_LIBRARY})
