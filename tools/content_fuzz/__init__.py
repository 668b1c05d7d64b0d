"""A seeded mutation fuzzer over the shipped content (see tools/fuzz_content.py)."""
