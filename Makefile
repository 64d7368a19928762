# The project's entry points. Every target works from a clean clone and again on a built tree.
PRESET      ?= default
BUILD_DIR   ?= build
JOBS        ?= $(shell nproc)
FUZZ_SECONDS ?= 60
PROJECT_DIR ?= content

.PHONY: build test play bench fuzz deps clean

deps:
	@scripts/install-deps

$(BUILD_DIR)/build.ninja:
	cmake --preset $(PRESET)

build: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# Until the demo game's content exists there is nothing to play: say so and succeed.
play: build
	@if [ -f $(PROJECT_DIR)/project.yaml ]; then \
	  $(BUILD_DIR)/bin/vn play --project $(PROJECT_DIR); \
	else \
	  echo "No game content exists yet: $(PROJECT_DIR)/ has no project.yaml, so there is nothing to play."; \
	fi

bench: build
	scripts/run-benchmarks $(BUILD_DIR)

fuzz: deps
	test -f build-fuzz/build.ninja || cmake --preset fuzz
	cmake --build build-fuzz -j $(JOBS)
	scripts/run-fuzzers build-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build build-debug build-asan build-fuzz
