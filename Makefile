BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
PROGRAM_FOLDER = $(BUILD)/bin

# The compiler cache keys on paths relative to the clone, so that a fresh
# clone, or a second work tree, reuses what another one compiled.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1

.PHONY: all deps build run test bench screenshot clean package install

all: build

deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD)

run: build
	cd $(PROGRAM_FOLDER) && ./reelbox

test: build
	@scripts/start-print-queue.sh
	cd $(BUILD) && ctest --output-on-failure --timeout 600 -j2

# The Debian package, build/reelbox_<version>_<arch>.deb
package: build
	@cmake --build $(BUILD) --target package

# The installed layout under PREFIX, staged under DESTDIR when that is given.
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# Options pass through, e.g. make bench BENCH_ARGS="--sizes 1000 --runs 1"
bench: build
	$(BUILD)/bin/reelbox-bench --data .bench-data $(BENCH_ARGS)

# The README's picture of the statistics window, on the bench's generated
# collection of SHOT_DVDS DVDs (made first when missing).
SHOT_DVDS ?= 100000
screenshot: build
	test -f .bench-data/dvds-$(SHOT_DVDS)/Reelbox.mdb || \
	    $(BUILD)/bin/reelbox-bench --generate $(SHOT_DVDS) --folder .bench-data/dvds-$(SHOT_DVDS)
	$(BUILD)/bin/reelbox-bench --screenshot docs/statistics.png --folder .bench-data/dvds-$(SHOT_DVDS)

clean:
	rm -rf $(BUILD)

# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
# Leak detection is off: LeakSanitizer's tracer itself crashes at exit in some
# Qt test programs in this environment, which would hide the real findings.
SANITIZE_BUILD ?= build-sanitize
.PHONY: test-sanitize
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DREELBOX_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD)
	cd $(SANITIZE_BUILD) && ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure --timeout 900 -j2

# More rounds of the kill test than `make test` runs.
.PHONY: stress
stress: build
	cd $(BUILD) && REELBOX_CRASH_ROUNDS=3000 ctest --output-on-failure -R crashsafety --timeout 3600

# Each fuzz target for FUZZ_SECONDS (default 60); findings land in fuzz/findings.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
.PHONY: fuzz
fuzz:
	@scripts/install-deps.sh clang libclang-rt-14-dev
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREELBOX_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD)
	@mkdir -p fuzz/findings
	@for t in $(FUZZ_BUILD)/bin/fuzz_*; do \
	    name=$$(basename $$t); mkdir -p fuzz/corpus/$$name; \
	    echo "== $$name ($(FUZZ_SECONDS) s)"; \
	    options=$$(cat fuzz/$$name.options 2>/dev/null || echo -max_len=4096); \
	    $$t -max_total_time=$(FUZZ_SECONDS) $$options -artifact_prefix=fuzz/findings/$$name- \
	        fuzz/corpus/$$name fuzz/seeds/$$name || exit 1; \
	done
