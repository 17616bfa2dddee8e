BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
PROGRAM_FOLDER = $(BUILD)/bin

.PHONY: all deps build run test bench clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD)

run: build
	cd $(PROGRAM_FOLDER) && ./reelbox

test: build
	cd $(BUILD) && ctest --output-on-failure --timeout 600

# Options pass through, e.g. make bench BENCH_ARGS="--sizes 1000 --runs 1"
bench: build
	$(BUILD)/bin/reelbox-bench --data .bench-data $(BENCH_ARGS)

clean:
	rm -rf $(BUILD)
