# The two set-up commands: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
PREFIX ?= /usr/local

.PHONY: run test deps configure build demo bench install package clean

run: build
	cd $(BUILD)/bin && ./remont

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

bench:
	./bench/run.sh $(BUILD)-release

# The program folder PREFIX/lib/remont, links in PREFIX/bin, the desktop entry
# and icon under PREFIX/share.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package (build/remont_<version>_<arch>.deb).
package: build
	cd $(BUILD) && cpack

clean:
	rm -rf $(BUILD)
