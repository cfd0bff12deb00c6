# The user's interface to the project. Everything goes through scripts/bootstrap,
# so a fresh machine needs nothing but these commands.
.PHONY: play test bench fuzz levels golden package clean

ARGS ?=
# Seconds each fuzz target runs under `make fuzz`.
FUZZ_SECONDS ?= 60

play:
	@scripts/bootstrap release
	@cmake --build build/release --target orvik
	@build/release/app/orvik $(ARGS)

test:
	@scripts/bootstrap test
	@cmake --build build/test
	@ORVIK_TOOLS_BUILD=build/test scripts/build-web
	@ctest --test-dir build/test --output-on-failure -j $$(nproc)

bench:
	@scripts/bootstrap release
	@cmake --build build/release --target orvik_bench orvik orvik-bare-window orvik-levels orvik-measure
	@cd build/release && bench/orvik_bench
	@scripts/simulate-bench $(if $(BEFORE),--before $(BEFORE))
	@scripts/window-bench $(if $(BEFORE),--before $(BEFORE))

fuzz:
	@FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz

levels:
	@scripts/levels-report

# The browser site in build/web/, and serving it to phones on this network.
web:
	@scripts/bootstrap web
	@scripts/build-web

web-serve: web
	@scripts/serve-web

golden:
	@scripts/golden-transcripts

# The Debian package, build/package/orvik_<version>_<arch>.deb, of a build for /usr.
package:
	@scripts/bootstrap package
	@cmake --build build/package --target package

clean:
	rm -rf build
