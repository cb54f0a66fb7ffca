# Two commands on a fresh Debian machine: `make play` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: play test setup configure build clean

setup:
	@bash tools/setup.sh

configure: setup
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

play: build
	@bash tools/play.sh $(BUILD_DIR)/vellop $(PLAY_ARGS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)
