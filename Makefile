# The two set-up commands of the README: `make run` plays the game, `make test` runs the tests.
# Each one installs what is missing, configures and builds first.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: setup run test lint bench fuzz peer-check tiled-check web web-serve web-check web-bench clean

setup:
	scripts/setup

run: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target brontovex brontovex-save
	scripts/run-game build/release/apps/brontovex/brontovex $(ARGS)

test: setup
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)

# The format and clang-tidy over every tracked source; fails on any finding (see scripts/lint).
lint: setup
	JOBS=$(JOBS) scripts/lint

bench: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	scripts/bench

fuzz: setup
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	scripts/fuzz $(FUZZ_SECONDS)

peer-check:
	scripts/setup --with-peer
	cmake --preset test
	cmake --build --preset test -j $(JOBS) --target brontovex-save brontovex_tests
	scripts/peer-check build/test/apps/brontovex-save/brontovex-save build/test/tests/brontovex_tests

tiled-check:
	scripts/setup --with-tiled
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target brontovex-map
	scripts/tiled-export-check build/release/apps/brontovex-map/brontovex-map

# The game as a web page in build/web, built with emscripten; its assets are the release build's.
web: setup
	scripts/setup-web
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target brontovex_generated_assets
	JOBS=$(JOBS) scripts/build-web

web-serve: web
	scripts/serve-web

# The page in headless Chromium, against the desktop program on the same runs (tests/web).
web-check: web
	cmake --build --preset release -j $(JOBS) --target brontovex
	timeout 900 node --test --test-concurrency=1 tests/web/

web-bench: web
	cmake --build --preset release -j $(JOBS) --target brontovex level_bench
	node tests/web/bench/web-bench.mjs

clean:
	rm -rf build
