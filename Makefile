# The two everyday commands: `make run` and `make test`.
SANITIZE ?= 0
ifeq ($(SANITIZE),1)
BUILD ?= build-sanitize
else
BUILD ?= build
endif
WERROR ?= $(if $(CI),ON,OFF)
JOBS ?= $(shell nproc)
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: deps configure build run test bench clean fuzz fuzz-smoke format format-check

deps:
	bash scripts/install-deps

# Configured every time, so SANITIZE and WERROR take effect on an existing build folder.
configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVELTORA_SANITIZE=$(if $(filter 1,$(SANITIZE)),ON,OFF) -DVELTORA_WERROR=$(WERROR) >/dev/null

# Everything: the program, every test program and every benchmark.
build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program alone, so that the first start does not wait for the tests and benchmarks.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target veltora-orvil
	$(BUILD)/veltora-orvil $(ARGS)

# The sanitizer build checks for leaks at exit; tests/lsan.supp names only what Qt and the
# system libraries under it keep until then. Elsewhere the options are ignored.
ifeq ($(SANITIZE),1)
TEST_SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0
else
TEST_SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=0
endif

test: build format-check
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen $(TEST_SANITIZER_ENV) \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure --no-tests=error -j $(JOBS)

bench: build
	@set -e; for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# Every C++ source in the project's style (.clang-format); `make format` applies it.
SOURCES = $(shell git ls-files '*.cpp' '*.h' 2>/dev/null || find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)

format-check: deps
	@clang-format --dry-run --Werror $(SOURCES) && echo "Format: every source follows .clang-format"

format: deps
	clang-format -i $(SOURCES)

clean:
	rm -rf $(BUILD)

# libFuzzer targets (fuzz/), built by clang in their own folder; not part of `make test`.
# `make fuzz-smoke` runs each for FUZZ_TIME seconds, or FUZZ_RUNS inputs if that comes first.
FUZZ_BUILD ?= build-fuzz
FUZZ_TIME ?= 60

fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTORA_FUZZ=ON \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVELTORA_WERROR=$(WERROR) >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_all

fuzz-smoke: fuzz
	FUZZ_TIME=$(FUZZ_TIME) FUZZ_RUNS=$(FUZZ_RUNS) bash fuzz/run-fuzzers $(FUZZ_BUILD) $(FUZZ_TARGETS)
